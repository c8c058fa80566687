/*
 * Checks that CountingTunnel, a loopback SOCKS5 relay with its own user name and password, serves
 * only the one connection it was created for. Prober sends hand-built SOCKS5 messages that offer
 * no authentication, give wrong credentials or name other destinations. Each must be refused
 * before any byte reaches the SecretService behind the relay, and after that first connection no
 * second client may get an answer. Another case relays the right request end to end. A third scans
 * this process's listening TCP ports while a WebTextFetch request waits on a slow server, and
 * expects no relay port to be open then or afterwards.
 */
#include "core/online/CountingTunnel.h"
#include "core/online/WebTextFetch.h"
#include "TestHttpsServer.h"

#include <QDir>
#include <QFile>
#include <QSet>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>

namespace {

// A loopback service with something to hide: it hands its secret to whoever connects.
class SecretService : public QTcpServer
{
public:
    explicit SecretService(QByteArray secret)
        : m_secret(std::move(secret))
    {
        connect(this, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket *s = nextPendingConnection()) {
                // connections counts every accepted client, so a zero after a refusal shows the
                // relay never dialled the service.
                ++connections;
                s->write(m_secret);
            }
        });
        listen(QHostAddress::LocalHost, 0);
    }
    int connections = 0;

private:
    QByteArray m_secret;
};

// A client of the relay, as another local user would write one.
class Prober
{
public:
    // The connection attempt starts here. connected() waits at most 2 s, so a port nobody listens
    // on reads as false instead of hanging.
    explicit Prober(quint16 port) { m_socket.connectToHost(QHostAddress::LocalHost, port); }

    bool connected() { return m_socket.waitForConnected(2000); }
    void send(const QByteArray &bytes) { m_socket.write(bytes); }
    // Everything the relay answers until it has sent `count` bytes or closed the connection.
    QByteArray receive(qsizetype count)
    {
        (void)QTest::qWaitFor(
            [&] {
                // Bytes are collected across polls. The wait gives up after 3 s, so a silent relay
                // yields whatever arrived, possibly nothing.
                m_received += m_socket.readAll();
                return m_received.size() >= count || m_socket.state() == QAbstractSocket::UnconnectedState;
            },
            3000);
        m_received += m_socket.readAll();
        // exchange empties the buffer for the next call, and any bytes beyond count are dropped.
        return std::exchange(m_received, {}).left(count);
    }
    bool closedByRelay()
    {
        return QTest::qWaitFor([&] { return m_socket.state() == QAbstractSocket::UnconnectedState; }, 3000);
    }

private:
    QTcpSocket m_socket;
    QByteArray m_received;
};

QByteArray greeting(const QByteArray &methods)
{
    // A version byte 5, then the number of offered methods, then the methods themselves; for
    // example {0x00, 0x02} becomes 05 02 00 02.
    return QByteArray("\x05", 1) + char(methods.size()) + methods;
}

QByteArray login(const QByteArray &user, const QByteArray &password)
{
    // This is the username/password sub-negotiation: version 1, then each field with a one-byte
    // length, so both fields must stay under 256 bytes.
    return QByteArray("\x01", 1) + char(user.size()) + user + char(password.size()) + password;
}

QByteArray connectTo(const QByteArray &host, quint16 port)
{
    QHostAddress address;
    QByteArray out("\x05\x01\x00", 3);
    // An IPv4 literal goes as address type 1 with its four bytes in network order. Anything else,
    // "localhost" included, goes as type 3, a length-prefixed host name, so the two differ on the
    // wire even when they reach the same machine.
    if (address.setAddress(QString::fromLatin1(host)) && address.protocol() == QAbstractSocket::IPv4Protocol) {
        const quint32 v4 = address.toIPv4Address();
        out += char(0x01);
        out += char(v4 >> 24);
        out += char(v4 >> 16);
        out += char(v4 >> 8);
        out += char(v4);
    } else {
        out += char(0x03);
        out += char(host.size());
        out += host;
    }
    // The port follows in big-endian order: 8080 (0x1F90) becomes 1F then 90.
    out += char(port >> 8);
    out += char(port & 0xff);
    return out;
}

// The TCP ports this process listens on, read the way a stranger finds them: /proc/net/tcp lists every
// listening socket of the machine, and the inodes under /proc/self/fd say which are ours.
QSet<quint16> listeningPortsOfThisProcess()
{
    QSet<QByteArray> inodes;
    const QDir fds(QStringLiteral("/proc/self/fd"));
    for (const QString &name : fds.entryList(QDir::System | QDir::NoDotAndDotDot)) {
        // Each socket descriptor links to a name such as "socket:[12345]". The number between the
        // brackets is the inode that /proc/net/tcp lists.
        const QByteArray target = QFile::symLinkTarget(fds.filePath(name)).toLatin1();
        if (target.contains("socket:["))
            inodes.insert(target.mid(target.indexOf('[') + 1).chopped(1));
    }
    QSet<quint16> ports;
    for (const char *table : {"/proc/net/tcp", "/proc/net/tcp6"}) {
        QFile f(QString::fromLatin1(table));
        if (!f.open(QIODevice::ReadOnly))
            continue;
        const QList<QByteArray> lines = f.readAll().split('\n');
        for (const QByteArray &line : lines.mid(1)) {
            // After simplified(), field 1 is the local address as hex IP:port, field 3 the state
            // and field 9 the inode; the table's header line was skipped above. A local address
            // ending in ":1F90" gives port 8080.
            const QList<QByteArray> fields = line.simplified().split(' ');
            if (fields.size() < 10 || fields.at(3) != "0A") // 0A: listening
                continue;
            if (inodes.contains(fields.at(9)))
                ports.insert(quint16(fields.at(1).split(':').value(1).toUInt(nullptr, 16)));
        }
    }
    return ports;
}

} // namespace

// Nothing the relay listens on serves anyone but the one request it was made for.
class TestCountingTunnel : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void strangers_data();
    void strangers();
    void theRequestsOwnConnectionIsRelayed();
    void noRelayListensWhileARequestRuns();
};

void TestCountingTunnel::initTestCase()
{
    TestHttpsServer::clearProxyEnvironment();
}

void TestCountingTunnel::strangers_data()
{
    QTest::addColumn<QByteArray>("methods");
    QTest::addColumn<int>("credentials"); // 0 the relay's own, 1 a wrong password, 2 a wrong user name
    QTest::addColumn<int>("destination"); // 0 the relay's own, 1 another port, 2 another host name
    QTest::addColumn<QByteArray>("lastAnswer");

    const QByteArray noAuth("\x00", 1);
    const QByteArray password("\x02", 1);
    // An offer of no authentication, alone or among other methods, must meet 05 FF, the refusal of
    // every method.
    QTest::newRow("no authentication") << noAuth << 0 << 0 << QByteArray("\x05\xff", 2);
    QTest::newRow("no authentication among others") << QByteArray("\x00\x01", 2) << 0 << 0 << QByteArray("\x05\xff", 2);
    // Credential failures end with status 01 01 from the sub-negotiation. Destination failures end
    // with 05 02 in the connect reply, after a successful login.
    QTest::newRow("wrong password") << password << 1 << 0 << QByteArray("\x01\x01", 2);
    QTest::newRow("wrong user name") << password << 2 << 0 << QByteArray("\x01\x01", 2);
    QTest::newRow("another port") << password << 0 << 1 << QByteArray("\x05\x02", 2);
    QTest::newRow("another host name") << password << 0 << 2 << QByteArray("\x05\x02", 2);
}

void TestCountingTunnel::strangers()
{
    QFETCH(QByteArray, methods);
    QFETCH(int, credentials);
    QFETCH(int, destination);
    QFETCH(QByteArray, lastAnswer);

    SecretService service("own secret");
    SecretService other("other secret");
    CountingTunnel tunnel(QStringLiteral("127.0.0.1"), service.serverPort(), 1024);
    QVERIFY(tunnel.listen());
    const QNetworkProxy proxy = tunnel.proxy();
    QCOMPARE(proxy.type(), QNetworkProxy::Socks5Proxy);

    Prober stranger(proxy.port());
    QVERIFY(stranger.connected());
    stranger.send(greeting(methods));
    // Only the method refusal ends the exchange at the first answer. Every other row must first be
    // offered username/password (05 02) before reaching the failure it tests.
    if (lastAnswer.startsWith("\x05\xff")) {
        QCOMPARE(stranger.receive(2), lastAnswer);
    } else {
        QCOMPARE(stranger.receive(2), QByteArray("\x05\x02", 2));
        const QByteArray user = credentials == 2 ? "someone" : proxy.user().toLatin1();
        const QByteArray secret = credentials == 1 ? "guess" : proxy.password().toLatin1();
        stranger.send(login(user, secret));
        if (credentials != 0) {
            QCOMPARE(stranger.receive(2), lastAnswer);
        } else {
            QCOMPARE(stranger.receive(2), QByteArray("\x01\x00", 2));
            stranger.send(destination == 1 ? connectTo("127.0.0.1", other.serverPort())
                                           : connectTo("localhost", service.serverPort()));
            // The connect reply is ten bytes for an IPv4 bound address; only its version and
            // status bytes are compared.
            QCOMPARE(stranger.receive(10).left(2), lastAnswer);
        }
    }
    // After any refusal the relay itself must close the connection, and neither service may have
    // been contacted.
    QVERIFY(stranger.closedByRelay());
    QCOMPARE(service.connections + other.connections, 0);

    // The relay took its one connection: nobody else gets one, not even with the right credentials.
    Prober second(proxy.port());
    // Connecting may fail outright once nothing listens. If it succeeds, the greeting offers both
    // methods and must get no reply at all.
    if (second.connected()) {
        second.send(greeting(QByteArray("\x00\x02", 2)));
        QCOMPARE(second.receive(2), QByteArray());
    }
    QCOMPARE(service.connections + other.connections, 0);
}

void TestCountingTunnel::theRequestsOwnConnectionIsRelayed()
{
    SecretService service("own secret");
    CountingTunnel tunnel(QStringLiteral("127.0.0.1"), service.serverPort(), 1024);
    QVERIFY(tunnel.listen());
    const QNetworkProxy proxy = tunnel.proxy();

    Prober owner(proxy.port());
    QVERIFY(owner.connected());
    owner.send(greeting(QByteArray("\x02", 1)));
    QCOMPARE(owner.receive(2), QByteArray("\x05\x02", 2));
    owner.send(login(proxy.user().toLatin1(), proxy.password().toLatin1()));
    QCOMPARE(owner.receive(2), QByteArray("\x01\x00", 2));
    // This request names exactly the host and port given to the tunnel, so it must be accepted
    // with 05 00 and then carry the service's bytes back.
    owner.send(connectTo("127.0.0.1", service.serverPort()));
    QCOMPARE(owner.receive(10).left(2), QByteArray("\x05\x00", 2));
    // "own secret" is ten bytes, so receive(10) returns once all of it has been relayed.
    QCOMPARE(owner.receive(10), QByteArray("own secret"));

    // While it relays, a second client finds nobody listening.
    Prober second(proxy.port());
    if (second.connected()) {
        second.send(greeting(QByteArray("\x02", 1)));
        QCOMPARE(second.receive(2), QByteArray());
    }
    // Only the owner's relayed connection reached the service; the second client caused none.
    QCOMPARE(service.connections, 1);
}

void TestCountingTunnel::noRelayListensWhileARequestRuns()
{
    // The attack as another local user ran it: find the program's listening ports while its start-up
    // request waits for a slow server, and try each.
    TestHttpsServer server;
    server.setRoute(QStringLiteral("/v"), {TestResponse::text("1.0.1.0").after(1500)});
    const QSet<quint16> before = listeningPortsOfThisProcess();
    // Finding the test server's own port shows the /proc scan works here; without that, an empty
    // result below would prove nothing.
    QVERIFY(before.contains(server.serverPort())); // the scan sees listening sockets

    WebTextFetch fetch(TestHttpsServer::clientSettings(10000));
    QSignalSpy spy(&fetch, &WebTextFetch::finished);
    fetch.start(server.baseUrl() + QStringLiteral("/v"));
    // Once the server holds the request, the fetch is waiting on the delayed answer, which is the
    // window in which a relay port could be open.
    QTRY_COMPARE(server.requests.size(), 1);
    const QSet<quint16> during = listeningPortsOfThisProcess() - before;
    // Each new port is probed before the emptiness check, so a failure also shows whether an open
    // port would accept an unauthenticated client.
    for (const quint16 port : during) {
        Prober stranger(port);
        if (stranger.connected()) {
            stranger.send(greeting(QByteArray("\x00", 1)));
            QCOMPARE(stranger.receive(2), QByteArray("\x05\xff", 2));
        }
    }
    QVERIFY2(during.isEmpty(), "a relay still listens once its request is on its way");
    QVERIFY(spy.wait(10000));
    QCOMPARE(spy.at(0).at(0).toString(), QStringLiteral("1.0.1.0"));
    // Once the fetch has finished, no port opened during it may still be listening.
    QCOMPARE(listeningPortsOfThisProcess() - before, QSet<quint16>());
}

QTEST_GUILESS_MAIN(TestCountingTunnel)
#include "tst_countingtunnel.moc"
