/*
 * Runs a scripted HTTPS server on loopback. Each accepted socket gets the trusted or the rogue
 * certificate and key and starts encryption. handle() then gathers decrypted bytes until the
 * request head is complete, records the request and answers from the path's response list. A
 * response can be delayed, held back until cookies are present, or never sent; sockets that never
 * get an answer are kept in m_silent so the destructor can abort them.
 */
#include "TestHttpsServer.h"

#include <QFile>
#include <QSslConfiguration>
#include <QSslSocket>
#include <QTimer>

namespace {

QByteArray readFixture(const char *name)
{
    QFile f(QStringLiteral(QUORBLE_TEST_CERT_DIR "/") + QLatin1String(name));
    if (!f.open(QIODevice::ReadOnly))
        qFatal("missing test certificate %s", name);
    return f.readAll();
}

// Codes not listed get the generic reason "Status".
QByteArray reason(int status)
{
    switch (status) {
    case 200:
        return "OK";
    case 301:
        return "Moved Permanently";
    case 302:
        return "Found";
    case 403:
        return "Forbidden";
    case 404:
        return "Not Found";
    case 500:
        return "Internal Server Error";
    default:
        return "Status";
    }
}

} // namespace

TestResponse TestResponse::text(const QByteArray &body, int status)
{
    TestResponse r;
    r.status = status;
    r.body = body;
    r.headers << qMakePair(QByteArray("Content-Type"), QByteArray("text/plain; charset=utf-8"));
    return r;
}

// Set-Cookie is added only when given, so a redirect can plant the cookie that a later route's
// requireCookies asks for.
TestResponse TestResponse::redirect(const QByteArray &location, const QByteArray &setCookie)
{
    TestResponse r;
    r.status = 302;
    r.body = "moved";
    r.headers << qMakePair(QByteArray("Location"), location);
    if (!setCookie.isEmpty())
        r.headers << qMakePair(QByteArray("Set-Cookie"), setCookie);
    return r;
}

TestResponse TestResponse::never()
{
    TestResponse r;
    r.silent = true;
    return r;
}

// Port 0 lets the system pick a free port, which baseUrl() reads back through serverPort(). The
// key is parsed as RSA.
TestHttpsServer::TestHttpsServer(Identity identity, QObject *parent)
    : QTcpServer(parent)
{
    const bool trusted = identity == Identity::Trusted;
    m_certificate = QSslCertificate(readFixture(trusted ? "server.pem" : "rogue.pem"));
    m_key = QSslKey(readFixture(trusted ? "server.key" : "rogue.key"), QSsl::Rsa);
    if (!listen(QHostAddress::LocalHost, 0))
        qFatal("test server cannot listen on 127.0.0.1");
}

// Silent sockets never close by themselves. Aborting them ends the client's wait at once, and the
// QPointer skips any socket already deleted after its peer disconnected.
TestHttpsServer::~TestHttpsServer()
{
    for (const QPointer<QSslSocket> &s : std::as_const(m_silent)) {
        if (s)
            s->abort();
    }
}

QList<QSslCertificate> TestHttpsServer::testAuthority()
{
    return {QSslCertificate(readFixture("ca.pem"))};
}

FetchSettings TestHttpsServer::clientSettings(int timeoutMs)
{
    FetchSettings settings;
    settings.firstClientTimeoutMs = timeoutMs;
    settings.connectTimeoutMs = timeoutMs;
    settings.stallTimeoutMs = timeoutMs;
    settings.bannerTimeoutMs = timeoutMs;
    settings.extraCaCertificates = testAuthority();
    return settings;
}

QString TestHttpsServer::baseUrl() const
{
    return QStringLiteral("https://127.0.0.1:%1").arg(serverPort());
}

void TestHttpsServer::setRoutes(const TestRoutes &routes)
{
    m_routes = routes;
}

void TestHttpsServer::setRoute(const QString &path, const QList<TestResponse> &responses)
{
    m_routes.insert(path, responses);
}

void TestHttpsServer::incomingConnection(qintptr socketDescriptor)
{
    // Parented to the server, so sockets still open are destroyed with it.
    auto *socket = new QSslSocket(this);
    if (!socket->setSocketDescriptor(socketDescriptor)) {
        delete socket;
        return;
    }
    QSslConfiguration conf = socket->sslConfiguration();
    conf.setLocalCertificate(m_certificate);
    conf.setPrivateKey(m_key);
    conf.setProtocol(QSsl::TlsV1_2OrLater);
    // The server asks the client for no certificate.
    conf.setPeerVerifyMode(QSslSocket::VerifyNone);
    socket->setSslConfiguration(conf);
    connect(socket, &QSslSocket::readyRead, this, [this, socket] { handle(socket); });
    connect(socket, &QSslSocket::disconnected, socket, &QObject::deleteLater);
    socket->startServerEncryption();
}

// Each request takes the front response, but the last one is never removed and answers every later
// request. For example, [302, 200] gives 302, then 200, 200 and so on. An unknown path or an empty
// list gives 404.
TestResponse TestHttpsServer::nextResponse(const QString &path)
{
    auto it = m_routes.find(path);
    if (it == m_routes.end() || it->isEmpty())
        return TestResponse::text("no such page", 404);
    return it->size() > 1 ? it->takeFirst() : it->first();
}

void TestHttpsServer::handle(QSslSocket *socket)
{
    // Bytes received so far live in a dynamic property on the socket, because the head may arrive
    // over several reads.
    QByteArray buffer = socket->property("buffer").toByteArray() + socket->readAll();
    socket->setProperty("buffer", buffer);
    const qsizetype end = buffer.indexOf("\r\n\r\n");
    // The answered flag allows one reply per connection; later bytes are buffered but ignored.
    if (end < 0 || socket->property("answered").toBool())
        return;
    socket->setProperty("answered", true);

    TestRequest request;
    // Lines are split on \n and trimmed, which drops the \r. Header names are lower-cased, and a
    // repeated header keeps its last value.
    const QList<QByteArray> lines = buffer.left(end).split('\n');
    const QList<QByteArray> requestLine = lines.value(0).trimmed().split(' ');
    request.target = requestLine.value(1);
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const qsizetype colon = lines.at(i).indexOf(':');
        if (colon > 0)
            request.headers.insert(lines.at(i).left(colon).trimmed().toLower(), lines.at(i).mid(colon + 1).trimmed());
    }
    requests << request;

    // The query is dropped for the lookup: "/feed?x=1" uses the route "/feed".
    const QString path = QString::fromLatin1(request.target.split('?').value(0));
    TestResponse response = nextResponse(path);
    if (response.silent) {
        m_silent << socket;
        return;
    }
    const QByteArray cookies = request.headers.value("cookie");
    // A substring test on the whole Cookie header, so a required "id=7" passes for "a=1; id=7".
    // The first missing cookie turns the reply into a 403.
    for (const QByteArray &c : std::as_const(response.requireCookies)) {
        if (!cookies.contains(c)) {
            response = TestResponse::text("missing cookie " + c, 403);
            break;
        }
    }
    QByteArray out = "HTTP/1.1 " + QByteArray::number(response.status) + ' ' + reason(response.status) + "\r\n";
    out += "Content-Length: " + QByteArray::number(response.body.size()) + "\r\nConnection: close\r\n";
    for (const auto &h : std::as_const(response.headers))
        out += h.first + ": " + h.second + "\r\n";
    out += "\r\n" + response.body;
    if (response.delayMs > 0) {
        // The timer's context is the socket, so a socket deleted before the delay ends gets no
        // reply.
        QTimer::singleShot(response.delayMs, socket, [socket, out] {
            socket->write(out);
            socket->disconnectFromHost();
        });
        return;
    }
    socket->write(out);
    socket->disconnectFromHost();
}

void TestHttpsServer::clearProxyEnvironment()
{
    for (const char *name : {"http_proxy", "https_proxy", "HTTP_PROXY", "HTTPS_PROXY", "all_proxy", "ALL_PROXY"})
        qunsetenv(name);
}
