#pragma once

#include <QByteArray>
#include <QList>
#include <QPointer>
#include <QSslCertificate>
#include <QSslKey>
#include <QTcpServer>

class QSslSocket;

// An HTTPS server on 127.0.0.1 that misbehaves on purpose, one way per instance.
class HostileServer : public QTcpServer
{
    Q_OBJECT

public:
    enum class Mode {
        Silent,       // reads the request and never answers
        Drip,         // answers one byte a second
        Flood,        // 100 MiB body, announced in Content-Length
        FloodUnsized, // 100 MiB body without a length, ended by closing
        RedirectLoop, // every request is sent back to itself
        WrongName,    // a trusted certificate, but for another host name
        HeaderFlood,  // a status line, then 100 MiB of header lines that never end
        DeflateBomb,  // about 100 KiB of compressed body that inflates to 100 MiB
    };

    static constexpr qint64 FloodBytes = 100LL * 1024 * 1024;

    explicit HostileServer(Mode mode, QObject *parent = nullptr);
    ~HostileServer() override;

    QString url(const QString &path) const; // "https://127.0.0.1:<port><path>"
    int requests = 0;
    qint64 bytesSent = 0;

    // The authorities a client must trust to get as far as this server's misbehaviour.
    static QList<QSslCertificate> authorities();

protected:
    void incomingConnection(qintptr socketDescriptor) override;

private:
    void answer(QSslSocket *socket);
    void feed(QSslSocket *socket, qint64 *left, const QByteArray &chunk);

    Mode m_mode;
    QSslCertificate m_certificate;
    QSslKey m_key;
    QList<QPointer<QSslSocket>> m_sockets;
};
