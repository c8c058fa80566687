/*
 * Runs the relay as a state machine driven by its sockets' signals. accept() takes the single
 * connection and stops listening. fromClient() collects bytes in m_handshake and steps through
 * greeting, password check and CONNECT request, and readRequest() opens the upstream socket only
 * when the requested host and port match the ones the relay was made for. Once upstream connects,
 * client bytes pass straight through, while pump() hands server bytes to the client only while the
 * byte budget and the client's write queue leave room. allowBody() swaps the head allowance for
 * the body grant, and close() or refuse() end both sides.
 */
#include "core/online/CountingTunnel.h"

#include <QRandomGenerator>
#include <QTcpSocket>
#include <QTimer>
#include <QUrl>

namespace {

// SOCKS5 (RFC 1928) and its user name and password method (RFC 1929).
constexpr char kVersion = 0x05;
constexpr char kMethodPassword = 0x02;
constexpr char kCommandConnect = 0x01;
// These are the CONNECT request's address types: readRequest() takes 4 address bytes for IPv4, 16
// for IPv6, and a name preceded by its length byte for a domain.
constexpr quint8 kAddressIPv4 = 0x01;
constexpr quint8 kAddressDomain = 0x03;
constexpr quint8 kAddressIPv6 = 0x04;

// The whole exchange before the relay starts is a few dozen bytes; anything longer is no client of ours.
constexpr qsizetype kMaxHandshakeBytes = 1024;
// Our own client finishes the exchange in milliseconds; a connection that idles is not ours.
constexpr int kHandshakeTimeoutMs = 5000;
// How much of the server's data may wait for the client to take it, and how much the upstream socket
// reads ahead of the count: together they bound the relay's own memory.
constexpr qint64 kMaxQueuedBytes = 256LL * 1024;
// This is also the largest single read in pump(), so one chunk never exceeds 64 KiB even when the
// remaining budget is larger.
constexpr qint64 kUpstreamReadBuffer = 64LL * 1024;

// Sixteen bytes from the system generator, hex-encoded to 32 characters, are made fresh for the
// user name and again for the password of each relay.
QByteArray randomToken()
{
    quint32 words[4];
    QRandomGenerator::system()->fillRange(words);
    return QByteArray(reinterpret_cast<const char *>(words), sizeof words).toHex();
}

// Compares secrets without stopping at the first difference.
bool sameSecret(const QByteArray &a, const QByteArray &b)
{
    // A length mismatch returns at once. For equal lengths every byte pair is XOR-ed into diff, so
    // diff stays 0 only when all bytes match.
    if (a.size() != b.size())
        return false;
    unsigned char diff = 0;
    for (qsizetype i = 0; i < a.size(); ++i)
        diff |= static_cast<unsigned char>(a.at(i) ^ b.at(i));
    return diff == 0;
}

// Only byte 1 of the fixed reply is replaced by code; every other byte stays as written.
QByteArray answer(char code)
{
    // Reply with a zero IPv4 address and port: Qt's client does not use the bound address.
    return QByteArray("\x05\x00\x00\x01\x00\x00\x00\x00\x00\x00", 10).replace(1, 1, QByteArray(1, code));
}

} // namespace

// The head allowance is the first budget: pump() lets the server send at most that many bytes
// until allowBody() raises it.
CountingTunnel::CountingTunnel(const QString &destinationHost, quint16 destinationPort, qint64 headAllowance,
                               QObject *parent)
    : QObject(parent)
    , m_host(destinationHost)
    , m_port(destinationPort)
    , m_user(randomToken())
    , m_password(randomToken())
    , m_budget(headAllowance)
{
    // At most one connection waits in the queue, and accept() closes the server as soon as it
    // takes it.
    m_server.setMaxPendingConnections(1);
    connect(&m_server, &QTcpServer::newConnection, this, &CountingTunnel::accept);
}

// Sockets are aborted rather than disconnected, so anything still queued is dropped and both close
// at once.
CountingTunnel::~CountingTunnel()
{
    m_server.close();
    if (m_client)
        m_client->abort();
    if (m_upstream)
        m_upstream->abort();
}

// Only a relay still in its first state can listen. Port 0 lets the system pick a free port, which
// proxy() reads back, so proxy() belongs after a successful listen().
bool CountingTunnel::listen(const QHostAddress &address)
{
    return m_state == State::Listening && m_server.listen(address, 0);
}

// The address and port come from the listening server, and the user and password are the tokens
// readAuthentication() checks against.
QNetworkProxy CountingTunnel::proxy() const
{
    QNetworkProxy proxy(QNetworkProxy::Socks5Proxy, m_server.serverAddress().toString(), m_server.serverPort(),
                        QString::fromLatin1(m_user), QString::fromLatin1(m_password));
    // The relay resolves the name itself, so it can hold the client to the destination by name.
    proxy.setCapabilities(QNetworkProxy::TunnelingCapability | QNetworkProxy::HostNameLookupCapability);
    return proxy;
}

// Only the first call has an effect; later calls return here.
void CountingTunnel::allowBody(qint64 bytes)
{
    if (!m_headerPhase)
        return;
    m_headerPhase = false;
    // The grant counts from what has already passed. With 3000 header bytes through and bytes =
    // 100000, the server may send 103000 in total. pump() runs at once so data held at the head
    // limit moves without waiting for another signal.
    m_budget = m_fromServer + bytes;
    pump();
}

void CountingTunnel::accept()
{
    QTcpSocket *client = m_server.nextPendingConnection();
    // One connection and no other: whoever comes next finds nobody listening.
    m_server.close();
    // A null socket, or a relay that has left Listening, gets no service; a socket that did arrive
    // is aborted.
    if (!client || m_state != State::Listening) {
        if (client)
            client->abort();
        return;
    }
    m_client = client;
    // Parented to the relay, the client socket is deleted with it.
    client->setParent(this);
    m_state = State::Greeting;
    connect(client, &QTcpSocket::readyRead, this, &CountingTunnel::fromClient);
    connect(client, &QTcpSocket::disconnected, this, &CountingTunnel::close);
    // bytesWritten means the client's queue shrank; pump() then resumes reading upstream if it had
    // stopped at kMaxQueuedBytes.
    connect(client, &QTcpSocket::bytesWritten, this, &CountingTunnel::pump);
    // A handshake not finished within five seconds ends the relay. The timer is bound to this, so
    // it never fires after the relay is gone.
    QTimer::singleShot(kHandshakeTimeoutMs, this, [this] {
        if (m_state == State::Greeting || m_state == State::Authenticating || m_state == State::Request)
            close();
    });
}

void CountingTunnel::fromClient()
{
    // After the handshake, client bytes go to the server unchanged and uncounted; only the
    // server's direction is limited.
    if (m_state == State::Relaying) {
        m_upstream->write(m_client->readAll());
        return;
    }
    if (m_state == State::Closed || m_state == State::Connecting) {
        // Nothing may come before the relay stands; keep it for the server if it does.
        m_handshake += m_client->readAll();
        if (m_handshake.size() > kMaxHandshakeBytes)
            close();
        return;
    }
    // Bytes accumulate across readyRead signals, since one handshake message may arrive in pieces.
    m_handshake += m_client->readAll();
    if (m_handshake.size() > kMaxHandshakeBytes) {
        close();
        return;
    }
    // Each reader consumes one whole message and returns true so the loop tries the next stage at
    // once; greeting, credentials and request sent together are handled in one call. False means
    // more bytes are needed, the client was refused, or the upstream connection is under way.
    bool progressed = true;
    while (progressed && m_state != State::Closed) {
        switch (m_state) {
        case State::Greeting:
            progressed = readGreeting();
            break;
        case State::Authenticating:
            progressed = readAuthentication();
            break;
        case State::Request:
            progressed = readRequest();
            break;
        default:
            progressed = false;
            break;
        }
    }
}

bool CountingTunnel::readGreeting()
{
    if (m_handshake.size() < 2)
        return false;
    if (m_handshake.at(0) != kVersion) {
        close();
        return false;
    }
    const int count = quint8(m_handshake.at(1));
    // Nothing is removed until all count method bytes have arrived, so the next call parses the
    // same greeting again.
    if (m_handshake.size() < 2 + count)
        return false;
    const QByteArray methods = m_handshake.mid(2, count);
    m_handshake.remove(0, 2 + count);
    if (!methods.contains(kMethodPassword)) {
        refuse(QByteArray("\x05\xff", 2)); // no acceptable method: no authentication is not offered
        return false;
    }
    // This picks the password method, so the client's next message must carry the credentials.
    m_client->write(QByteArray("\x05\x02", 2));
    m_state = State::Authenticating;
    return true;
}

bool CountingTunnel::readAuthentication()
{
    if (m_handshake.size() < 2)
        return false;
    // The length checks run in message order, so each index read is known to be present. With
    // 32-character tokens the message is 2 + 32 + 1 + 32 = 67 bytes.
    const int userLength = quint8(m_handshake.at(1));
    if (m_handshake.size() < 2 + userLength + 1)
        return false;
    const int passwordLength = quint8(m_handshake.at(2 + userLength));
    const qsizetype total = 2 + userLength + 1 + passwordLength;
    if (m_handshake.size() < total)
        return false;
    const bool ok = m_handshake.at(0) == 0x01 && sameSecret(m_handshake.mid(2, userLength), m_user) &&
                    sameSecret(m_handshake.mid(3 + userLength, passwordLength), m_password);
    // The message is removed whether or not it matched, so nothing of a rejected attempt stays in
    // m_handshake.
    m_handshake.remove(0, total);
    if (!ok) {
        refuse(QByteArray("\x01\x01", 2));
        return false;
    }
    m_client->write(QByteArray("\x01\x00", 2));
    m_state = State::Request;
    return true;
}

bool CountingTunnel::readRequest()
{
    // Five bytes suffice to read the version, command and address type, and for a domain also its
    // length byte.
    if (m_handshake.size() < 5)
        return false;
    const auto *b = reinterpret_cast<const quint8 *>(m_handshake.constData());
    if (m_handshake.at(0) != kVersion || m_handshake.at(1) != kCommandConnect) {
        refuse(answer(0x07)); // command not supported
        return false;
    }
    const quint8 type = b[3];
    // at is where the address starts: right after the type byte, or one byte later for a domain,
    // whose first byte is its length.
    qsizetype at = 4;
    qsizetype length = 0;
    if (type == kAddressIPv4) {
        length = 4;
    } else if (type == kAddressIPv6) {
        length = 16;
    } else if (type == kAddressDomain) {
        length = b[4];
        at = 5;
    } else {
        refuse(answer(0x08)); // address type not supported
        return false;
    }
    // For an 11-character domain the request needs 5 + 11 + 2 = 18 bytes before anything is
    // consumed.
    if (m_handshake.size() < at + length + 2)
        return false;
    const QByteArray address = m_handshake.mid(at, length);
    // The port is big-endian: bytes 0x01 0xBB give 443.
    const quint16 port = quint16(b[at + length] << 8 | b[at + length + 1]);
    // Bytes past the request stay in m_handshake; upstreamConnected() forwards them once the
    // server connection stands.
    m_handshake.remove(0, at + length + 2);
    if (!isDestination(type, address, port)) {
        refuse(answer(0x02)); // not allowed by the rules
        return false;
    }
    // In Connecting, fromClient() only buffers, and the handshake timer no longer ends the relay;
    // the upstream socket's own outcome decides.
    m_state = State::Connecting;
    m_upstream = new QTcpSocket(this);
    // The relay is the request's only way out: never through another proxy.
    m_upstream->setProxy(QNetworkProxy::NoProxy);
    // This bounds how much Qt buffers from the server ahead of what pump() has read and counted.
    m_upstream->setReadBufferSize(kUpstreamReadBuffer);
    connect(m_upstream, &QTcpSocket::connected, this, &CountingTunnel::upstreamConnected);
    connect(m_upstream, &QTcpSocket::readyRead, this, &CountingTunnel::pump);
    connect(m_upstream, &QTcpSocket::disconnected, this, &CountingTunnel::pump);
    // While connecting, a failure becomes an error answer to the client, one code for an
    // unresolved name and another for anything else. Once relaying, a remote close is left to
    // pump(), which lets the last bytes reach the client first; any other error closes both sides.
    connect(m_upstream, &QTcpSocket::errorOccurred, this, [this](QAbstractSocket::SocketError error) {
        if (m_state == State::Connecting)
            refuse(answer(error == QAbstractSocket::HostNotFoundError ? 0x04 : 0x05));
        else if (error != QAbstractSocket::RemoteHostClosedError)
            close();
    });
    // The relay resolves m_host itself. Returning false ends the handshake loop, since no stage
    // follows.
    m_upstream->connectToHost(m_host, m_port);
    return false;
}

bool CountingTunnel::isDestination(quint8 addressType, const QByteArray &address, quint16 port) const
{
    // The port must match exactly, whatever the address type.
    if (port != m_port)
        return false;
    const QHostAddress destination(m_host);
    // When m_host is an IP literal, a domain request matches only if its name parses to that
    // address. Otherwise the name must equal m_host case-insensitively, either as written or in
    // its ACE form, so an internationalised host sent encoded still matches.
    if (addressType == kAddressDomain) {
        const QString name = QString::fromLatin1(address);
        if (!destination.isNull())
            return QHostAddress(name) == destination;
        return name.compare(m_host, Qt::CaseInsensitive) == 0 ||
               name.compare(QString::fromLatin1(QUrl::toAce(m_host)), Qt::CaseInsensitive) == 0;
    }
    // The four bytes are assembled big-endian. When m_host is a name, destination is null and the
    // comparison fails, so a named host is reached only by name.
    if (addressType == kAddressIPv4) {
        const auto *b = reinterpret_cast<const quint8 *>(address.constData());
        return QHostAddress(quint32(b[0]) << 24 | quint32(b[1]) << 16 | quint32(b[2]) << 8 | b[3]) == destination;
    }
    // Only IPv6 can reach this point, since readRequest() refuses every other type, and its 16
    // bytes were checked to be present.
    Q_IPV6ADDR v6;
    for (int i = 0; i < 16; ++i)
        v6[i] = quint8(address.at(i));
    return QHostAddress(v6) == destination;
}

// The success answer goes out only now, and anything the client sent early is forwarded to the
// server first, in order.
void CountingTunnel::upstreamConnected()
{
    m_state = State::Relaying;
    m_client->write(answer(0x00));
    if (!m_handshake.isEmpty())
        m_upstream->write(std::exchange(m_handshake, {}));
    pump();
}

// Server bytes move in chunks capped by kUpstreamReadBuffer and by the remaining budget, stopping
// while the client has kMaxQueuedBytes waiting.
void CountingTunnel::pump()
{
    if (m_state != State::Relaying)
        return;
    bool moved = false;
    while (m_upstream->bytesAvailable() > 0 && m_client->bytesToWrite() < kMaxQueuedBytes) {
        // With a budget of 65536 and 65000 already sent, room is 536, so at most 536 bytes are
        // read and the rest stays in the upstream socket.
        const qint64 room = m_budget - m_fromServer;
        if (room <= 0)
            break;
        const QByteArray chunk = m_upstream->read(qMin(room, kUpstreamReadBuffer));
        if (chunk.isEmpty())
            break;
        m_fromServer += chunk.size();
        m_client->write(chunk);
        moved = true;
    }
    // held means the server has more data but the budget is spent; unread bytes are never counted.
    const bool held = m_upstream->bytesAvailable() > 0 && m_fromServer >= m_budget;
    if (moved)
        emit serverActivity();
    // headLimitReached is emitted once, and only under the head allowance; after allowBody(), a
    // spent budget just stops the flow.
    if (held && m_headerPhase && !m_headLimitSignalled) {
        m_headLimitSignalled = true;
        emit headLimitReached();
    }
    // The server is gone: what it sent last still reaches the client, then the client's side closes.
    if (m_state == State::Relaying && m_upstream->state() == QAbstractSocket::UnconnectedState &&
        (m_upstream->bytesAvailable() == 0 || held)) {
        // Once held, bytes past the budget are dropped rather than waited for. The client is
        // disconnected gracefully, so what is already queued still goes out.
        m_state = State::Closed;
        m_client->disconnectFromHost();
    }
}

// flush() tries to write the answer at once, before close() starts disconnecting the client.
void CountingTunnel::refuse(const QByteArray &reply)
{
    m_client->write(reply);
    m_client->flush();
    close();
}

// The upstream side is aborted, dropping anything unsent, while the client is disconnected
// gracefully.
void CountingTunnel::close()
{
    m_server.close();
    // The early return applies only when already Closed and the client is gone or unconnected. A
    // Closed relay whose client is still connected, as pump() leaves it, is disconnected again.
    if (m_state == State::Closed && (!m_client || m_client->state() == QAbstractSocket::UnconnectedState))
        return;
    m_state = State::Closed;
    if (m_upstream)
        m_upstream->abort();
    if (m_client)
        m_client->disconnectFromHost();
}
