/*
 * Serves HTTPS on an ephemeral localhost port, answering each request in the one wrong way its
 * mode chooses. incomingConnection() wraps every accepted socket in server-side TLS and buffers
 * input until a blank line ends the request headers; answer() then misbehaves. Large answers go
 * through feed(), which is called again each time encrypted bytes leave, so the queue stays small.
 * The public counters requests and bytesSent are what the tests read afterwards.
 */
#include "HostileServer.h"

#include <QFile>
#include <QSslConfiguration>
#include <QSslSocket>
#include <QTimer>

#include <memory>

namespace {

// Reads the whole file; a missing fixture ends the test run at once through qFatal.
QByteArray fixture(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        qFatal("missing test certificate %s", qPrintable(path));
    return f.readAll();
}

QString onlineCert(const char *name)
{
    // The directory comes from a build macro pasted into the string literal.
    return QStringLiteral(QUORBLE_ONLINE_CERT_DIR "/") + QLatin1String(name);
}

QString faultCert(const char *name)
{
    return QStringLiteral(QUORBLE_FAULT_CERT_DIR "/") + QLatin1String(name);
}

} // namespace

HostileServer::HostileServer(Mode mode, QObject *parent)
    : QTcpServer(parent)
    , m_mode(mode)
{
    const bool wrong = mode == Mode::WrongName;
    // WrongName swaps in its own certificate and key; authorities() also returns the second
    // authority, so that certificate is trusted yet names another host.
    m_certificate = QSslCertificate(fixture(wrong ? faultCert("wrongname.pem") : onlineCert("server.pem")));
    m_key = QSslKey(fixture(wrong ? faultCert("wrongname.key") : onlineCert("server.key")), QSsl::Rsa);
    // Port 0 lets the system pick a free port, which url() reads back through serverPort().
    if (!listen(QHostAddress::LocalHost, 0))
        qFatal("hostile server cannot listen on 127.0.0.1");
}

HostileServer::~HostileServer()
{
    close();
    // QPointer turns null for sockets already deleted after their disconnect, so only live ones
    // are aborted.
    for (const QPointer<QSslSocket> &s : std::as_const(m_sockets)) {
        if (s)
            s->abort();
    }
}

QList<QSslCertificate> HostileServer::authorities()
{
    return {QSslCertificate(fixture(onlineCert("ca.pem"))), QSslCertificate(fixture(faultCert("otherca.pem")))};
}

QString HostileServer::url(const QString &path) const
{
    // The path is appended as given, so it must start with a slash.
    return QStringLiteral("https://127.0.0.1:%1%2").arg(serverPort()).arg(path);
}

void HostileServer::incomingConnection(qintptr socketDescriptor)
{
    auto *socket = new QSslSocket(this);
    if (!socket->setSocketDescriptor(socketDescriptor)) {
        delete socket;
        return;
    }
    m_sockets << socket;
    socket->setLocalCertificate(m_certificate);
    socket->setPrivateKey(m_key);
    socket->setPeerVerifyMode(QSslSocket::VerifyNone);
    // One buffer per connection, owned jointly by the lambda, so it lives as long as the
    // connection does.
    auto buffer = std::make_shared<QByteArray>();
    connect(socket, &QSslSocket::readyRead, this, [this, socket, buffer] {
        *buffer += socket->readAll();
        // A client that sends more than 64 KiB without ending its headers is cut off.
        if (buffer->size() > 64 * 1024) {
            socket->abort();
            return;
        }
        // Only the end of the header block counts; any request body is never waited for.
        if (!buffer->contains("\r\n\r\n"))
            return;
        // Clearing makes each further header block on the same connection trigger one more answer.
        buffer->clear();
        answer(socket);
    });
    connect(socket, &QSslSocket::disconnected, socket, &QObject::deleteLater);
    // VerifyNone means no client certificate is asked for; any other TLS error drops the
    // connection.
    connect(socket, &QSslSocket::sslErrors, socket, [socket] { socket->abort(); });
    socket->startServerEncryption();
}

void HostileServer::answer(QSslSocket *socket)
{
    // Counted before the mode is looked at, so even the silent mode records every request.
    ++requests;
    switch (m_mode) {
    case Mode::Silent:
        return;
    case Mode::Drip: {
        const QByteArray whole = "HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\nContent-Length: 7\r\n\r\n1.0.1.0";
        auto *timer = new QTimer(socket);
        // The index of the next byte, shared by every tick of this connection's timer.
        auto next = std::make_shared<qsizetype>(0);
        // The timer is a child of the socket, so it stops with the connection.
        connect(timer, &QTimer::timeout, socket, [this, socket, timer, whole, next] {
            if (*next >= whole.size()) {
                timer->stop();
                return;
            }
            socket->write(whole.mid((*next)++, 1));
            ++bytesSent;
        });
        timer->start(1000);
        return;
    }
    case Mode::Flood:
    case Mode::FloodUnsized: {
        QByteArray head = "HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\nConnection: close\r\n";
        // Only Flood announces the length; FloodUnsized lets the close mark the end of the body.
        if (m_mode == Mode::Flood)
            head += "Content-Length: " + QByteArray::number(FloodBytes) + "\r\n";
        socket->write(head + "\r\n");
        auto left = std::make_shared<qint64>(FloodBytes);
        static const QByteArray body(64 * 1024, 'x');
        // Every time encrypted data leaves, feed() tops the queue up again until the budget is
        // spent.
        connect(socket, &QSslSocket::encryptedBytesWritten, socket,
                [this, socket, left] { feed(socket, left.get(), body); });
        feed(socket, left.get(), body);
        return;
    }
    case Mode::HeaderFlood: {
        socket->write("HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\n");
        // Many short lines and a few long ones: whatever a client counts, it must count both.
        static const QByteArray lines = [] {
            QByteArray all;
            // Adds lines until the block reaches 60 KiB; every fiftieth line is 4000 bytes long,
            // the others 40.
            for (int i = 0; all.size() < 60 * 1024; ++i)
                all += "X-Flood-" + QByteArray::number(i) + ": " + QByteArray(i % 50 == 0 ? 4000 : 40, 'h') + "\r\n";
            return all;
        }();
        // The block is sent over and over up to FloodBytes and never followed by a blank line, so
        // the headers never end.
        auto left = std::make_shared<qint64>(FloodBytes);
        connect(socket, &QSslSocket::encryptedBytesWritten, socket,
                [this, socket, left] { feed(socket, left.get(), lines); });
        feed(socket, left.get(), lines);
        return;
    }
    case Mode::DeflateBomb: {
        // Zeros compress a thousandfold: a small answer that only a client counting what it inflates
        // can stop.
        static const QByteArray bomb = qCompress(QByteArray(FloodBytes, '\0'), 9).mid(4);
        socket->write("HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\nContent-Encoding: deflate\r\nContent-Length: " +
                      QByteArray::number(bomb.size()) + "\r\nConnection: close\r\n\r\n");
        socket->write(bomb);
        // Counts only the compressed body, not the headers.
        bytesSent += bomb.size();
        socket->disconnectFromHost();
        return;
    }
    case Mode::RedirectLoop:
        // Location points back to this same server, so a client that follows it asks again and
        // gets the same answer.
        socket->write("HTTP/1.1 302 Found\r\nLocation: /loop\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
        socket->disconnectFromHost();
        return;
    case Mode::WrongName:
        socket->write(
            "HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\nContent-Length: 6\r\nConnection: close\r\n\r\nforged");
        socket->disconnectFromHost();
        return;
    }
}

// Keeps a little data queued at a time, so the server itself never holds the 100 MiB.
void HostileServer::feed(QSslSocket *socket, qint64 *left, const QByteArray &chunk)
{
    // Writes only while the combined plain and encrypted queue is below 256 KiB and the socket is
    // still connected.
    while (*left > 0 && socket->state() == QAbstractSocket::ConnectedState &&
           socket->encryptedBytesToWrite() + socket->bytesToWrite() < 256 * 1024) {
        // The last piece can be shorter: FloodBytes is exactly 1600 bodies of 64 KiB, but it is no
        // whole multiple of the header block.
        const qint64 n = qMin<qint64>(*left, chunk.size());
        socket->write(chunk.constData(), n);
        *left -= n;
        bytesSent += n;
    }
    // Disconnects once the budget is spent and the plain queue is empty.
    if (*left == 0 && socket->bytesToWrite() == 0)
        socket->disconnectFromHost();
}
