#include "online/CountingTunnel.h"

#include <QHostAddress>
#include <QPointer>
#include <QTcpSocket>

namespace {

// The SOCKS5 exchange before the relay starts is a few dozen bytes; anything longer is no client of ours.
constexpr qsizetype kMaxHandshakeBytes = 1024;

// One client connection: the SOCKS5 greeting and CONNECT request, then the relay in both directions.
class Relay : public QObject
{
public:
    Relay(QTcpSocket *client, qint64 maxBytesFromServer, QObject *parent)
        : QObject(parent)
        , m_client(client)
        , m_upstream(new QTcpSocket(this))
        , m_maxBytesFromServer(maxBytesFromServer)
    {
        client->setParent(this);
        connect(client, &QTcpSocket::readyRead, this, &Relay::fromClient);
        connect(client, &QTcpSocket::disconnected, this, &Relay::close);
        connect(m_upstream, &QTcpSocket::connected, this, &Relay::upstreamConnected);
        connect(m_upstream, &QTcpSocket::readyRead, this, &Relay::fromServer);
        connect(m_upstream, &QTcpSocket::disconnected, this, [this] {
            // Whatever the server sent last still goes to the client before its side closes.
            fromServer();
            if (m_state != State::Cut)
                close();
        });
        connect(m_upstream, &QTcpSocket::errorOccurred, this, [this] {
            if (m_state == State::Connecting)
                refuse(0x05); // connection refused
            else
                close();
        });
    }

private:
    enum class State { Greeting, Request, Connecting, Relaying, Cut, Closed };

    void fromClient()
    {
        if (m_state == State::Relaying) {
            m_upstream->write(m_client->readAll());
            return;
        }
        if (m_state == State::Cut) {
            m_client->readAll();
            return;
        }
        m_handshake += m_client->readAll();
        if (m_handshake.size() > kMaxHandshakeBytes) {
            close();
            return;
        }
        if (m_state == State::Greeting)
            readGreeting();
        if (m_state == State::Request)
            readRequest();
    }

    void readGreeting()
    {
        if (m_handshake.size() < 2)
            return;
        const int methods = quint8(m_handshake.at(1));
        if (quint8(m_handshake.at(0)) != 5) {
            close();
            return;
        }
        if (m_handshake.size() < 2 + methods)
            return;
        m_handshake.remove(0, 2 + methods);
        m_client->write(QByteArray::fromRawData("\x05\x00", 2)); // no authentication
        m_state = State::Request;
    }

    void readRequest()
    {
        if (m_handshake.size() < 5)
            return;
        const auto *b = reinterpret_cast<const quint8 *>(m_handshake.constData());
        if (b[0] != 5 || b[1] != 1) { // CONNECT only
            refuse(0x07);
            return;
        }
        QString host;
        qsizetype at = 4;
        switch (b[3]) {
        case 1:
            if (m_handshake.size() < at + 4 + 2)
                return;
            host = QHostAddress(quint32(b[at]) << 24 | quint32(b[at + 1]) << 16 | quint32(b[at + 2]) << 8 | b[at + 3])
                       .toString();
            at += 4;
            break;
        case 3: {
            const int length = b[4];
            at = 5;
            if (m_handshake.size() < at + length + 2)
                return;
            host = QString::fromLatin1(m_handshake.mid(at, length));
            at += length;
            break;
        }
        case 4: {
            if (m_handshake.size() < at + 16 + 2)
                return;
            Q_IPV6ADDR address;
            for (int i = 0; i < 16; ++i)
                address[i] = b[at + i];
            host = QHostAddress(address).toString();
            at += 16;
            break;
        }
        default:
            refuse(0x08);
            return;
        }
        const quint16 port = quint16(b[at] << 8 | b[at + 1]);
        m_handshake.remove(0, at + 2);
        m_state = State::Connecting;
        m_upstream->connectToHost(host, port);
    }

    void upstreamConnected()
    {
        m_state = State::Relaying;
        m_client->write(QByteArray("\x05\x00\x00\x01\x00\x00\x00\x00\x00\x00", 10));
        if (!m_handshake.isEmpty())
            m_upstream->write(std::exchange(m_handshake, {}));
    }

    void fromServer()
    {
        const QByteArray data = m_upstream->readAll();
        m_fromServer += data.size();
        if (m_fromServer > m_maxBytesFromServer) {
            // The server is dropped, but the client's side stays open and silent: a dropped connection
            // would make Qt send the request again, while silence ends it at its deadline.
            m_state = State::Cut;
            disconnect(m_upstream, nullptr, this, nullptr);
            m_upstream->abort();
            return;
        }
        m_client->write(data);
    }

    void refuse(char reply)
    {
        const char answer[10] = {5, reply, 0, 1, 0, 0, 0, 0, 0, 0};
        m_client->write(answer, sizeof answer);
        m_client->flush();
        close();
    }

    void close()
    {
        if (m_state == State::Closed)
            return;
        m_state = State::Closed;
        m_upstream->abort();
        m_client->disconnectFromHost();
        deleteLater();
    }

    QTcpSocket *m_client;
    QTcpSocket *m_upstream;
    qint64 m_maxBytesFromServer;
    qint64 m_fromServer = 0;
    QByteArray m_handshake;
    State m_state = State::Greeting;
};

} // namespace

CountingTunnel::CountingTunnel(qint64 maxBytesFromServer, QObject *parent)
    : QObject(parent)
    , m_maxBytesFromServer(maxBytesFromServer)
{
    connect(&m_server, &QTcpServer::newConnection, this, &CountingTunnel::accept);
}

bool CountingTunnel::listen()
{
    return m_server.listen(QHostAddress::LocalHost, 0);
}

QNetworkProxy CountingTunnel::proxy() const
{
    return QNetworkProxy(QNetworkProxy::Socks5Proxy, QHostAddress(QHostAddress::LocalHost).toString(),
                         m_server.serverPort());
}

void CountingTunnel::accept()
{
    while (QTcpSocket *client = m_server.nextPendingConnection())
        new Relay(client, m_maxBytesFromServer, this);
}
