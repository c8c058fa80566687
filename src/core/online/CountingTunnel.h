#pragma once

#include <QByteArray>
#include <QHostAddress>
#include <QNetworkProxy>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTcpServer>

class QTcpSocket;

// A SOCKS5 relay on a loopback port for exactly one request of ours. Qt's HTTP client keeps response
// header lines in memory without any limit and reports none of them before the last; passing the
// request's one connection through here is what bounds that memory. TLS runs end to end through it:
// the relay only ever sees the encrypted bytes, and counts them.
//
// Nobody else can use it: it asks for a user name and password made for this request alone (the
// no-authentication method is refused), takes one connection and then stops listening, and connects
// only to the host and port it was made for. When that connection ends, so does the relay.
//
// Until the request's owner says the response headers are complete (allowBody()), the server may send
// headAllowance bytes; past that, the relay stops reading from it and says so (headLimitReached()).
// Afterwards the server may send what allowBody() grants, and is again held where that runs out.
class CountingTunnel : public QObject
{
    Q_OBJECT

public:
    // destinationHost: the host exactly as the request's address names it; port: its port.
    CountingTunnel(const QString &destinationHost, quint16 destinationPort, qint64 headAllowance,
                   QObject *parent = nullptr);
    ~CountingTunnel() override;

    // Starts listening on a free port of address (a loopback address); false when no port could be had.
    bool listen(const QHostAddress &address = QHostAddress(QHostAddress::LocalHost));
    // The proxy, credentials included, that sends a network manager's connection through this relay.
    QNetworkProxy proxy() const;

    // The response headers are complete: from now on the server may send bytes more.
    void allowBody(qint64 bytes);
    // Bytes the server has sent through the relay so far.
    qint64 bytesFromServer() const { return m_fromServer; }

signals:
    // The server sent something (any byte, TLS records and header lines included).
    void serverActivity();
    // The server has used up the head allowance before the headers were declared complete.
    void headLimitReached();

private:
    enum class State { Listening, Greeting, Authenticating, Request, Connecting, Relaying, Closed };

    void accept();
    void fromClient();
    bool readGreeting();
    bool readAuthentication();
    bool readRequest();
    bool isDestination(quint8 addressType, const QByteArray &address, quint16 port) const;
    void upstreamConnected();
    void pump();
    void refuse(const QByteArray &answer);
    void close();

    QTcpServer m_server;
    QPointer<QTcpSocket> m_client;
    QTcpSocket *m_upstream = nullptr;
    const QString m_host;
    const quint16 m_port;
    const QByteArray m_user;
    const QByteArray m_password;
    State m_state = State::Listening;
    QByteArray m_handshake;
    qint64 m_fromServer = 0;
    qint64 m_budget = 0;
    bool m_headerPhase = true;
    bool m_headLimitSignalled = false;
};
