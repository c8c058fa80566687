#include "core/online/BannerFetch.h"
#include "core/online/FetchRules.h"
#include "core/online/FetchSettings.h"
#include "core/online/WebTextFetch.h"
#include "HostileServer.h"

#include <QFile>
#include <QTest>
#include <QTimer>

Q_DECLARE_METATYPE(HostileServer::Mode)

namespace {

// Resident memory of this process, from the kernel's own count.
qint64 residentBytes()
{
    QFile f(QStringLiteral("/proc/self/statm"));
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> fields = f.readAll().split(' ');
    return fields.size() > 1 ? fields.at(1).toLongLong() * 4096 : 0;
}

// Memory a fetch may take on top of what the process had: the 1 MiB answer cap and the buffers
// around it, far below the 100 MiB a flooding server sends.
constexpr qint64 kMemoryAllowance = 48LL * 1024 * 1024;

// What a header-flooding server gets to send before both clients have cut it off: each relay's 64 KiB
// of headers and its margin for the TLS handshake, and the sockets' buffers on both ends.
constexpr qint64 kHeaderFloodAllowance = 16LL * 1024 * 1024;

// AddressSanitizer keeps freed memory in quarantine and maps shadow memory, so resident size says
// nothing about the program there; the normal build checks it.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kMeasureMemory = false;
#else
constexpr bool kMeasureMemory = true;
#endif

} // namespace

// Each hostile server ends in the failure path: "ERROR" for the text fetch, a failed or empty banner,
// while the event loop keeps running and memory stays bounded.
class TestHostileServers : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void textFetch_data();
    void textFetch();
    void banner_data();
    void banner();

private:
    FetchSettings m_settings;
};

void TestHostileServers::init()
{
    // Short limits so each row ends in seconds; the rules they enforce are the same.
    m_settings = FetchSettings();
    m_settings.firstClientTimeoutMs = 2000;
    m_settings.connectTimeoutMs = 2000;
    m_settings.stallTimeoutMs = 1500;
    m_settings.bannerTimeoutMs = 2000;
    m_settings.secondClientDeadlineMs = 3000;
    m_settings.extraCaCertificates = HostileServer::authorities();
}

void TestHostileServers::textFetch_data()
{
    QTest::addColumn<HostileServer::Mode>("mode");
    QTest::addColumn<bool>("slow"); // the answer takes at least one time-out, so the loop must turn meanwhile
    QTest::newRow("accepts and never answers") << HostileServer::Mode::Silent << true;
    QTest::newRow("one byte a second") << HostileServer::Mode::Drip << true;
    QTest::newRow("100 MiB with a length") << HostileServer::Mode::Flood << false;
    QTest::newRow("100 MiB without a length") << HostileServer::Mode::FloodUnsized << false;
    QTest::newRow("redirect loop") << HostileServer::Mode::RedirectLoop << false;
    QTest::newRow("certificate for another name") << HostileServer::Mode::WrongName << false;
    QTest::newRow("endless header lines") << HostileServer::Mode::HeaderFlood << true;
    QTest::newRow("deflate bomb") << HostileServer::Mode::DeflateBomb << false;
}

void TestHostileServers::textFetch()
{
    QFETCH(HostileServer::Mode, mode);
    QFETCH(bool, slow);
    // No short header deadline for the header flood: the byte count of the relay alone must stop it.
    HostileServer server(mode);
    const qint64 before = residentBytes();
    qint64 peak = before;

    QObject context;
    bool done = false;
    QString result;
    int ticksWhileWaiting = 0;
    QTimer heartbeat;
    connect(&heartbeat, &QTimer::timeout, &context, [&] {
        peak = qMax(peak, residentBytes());
        if (!done)
            ++ticksWhileWaiting;
    });
    heartbeat.start(100);
    WebTextFetch::get(server.url(QStringLiteral("/apps/quorble/version.php")), m_settings, &context,
                      [&](const QString &s) {
                          done = true;
                          result = s;
                      });
    QTRY_VERIFY_WITH_TIMEOUT(done, 30000);
    peak = qMax(peak, residentBytes());

    QCOMPARE(result, QStringLiteral("ERROR"));
    if (slow)
        QVERIFY(ticksWhileWaiting > 0);
    if (kMeasureMemory)
        QVERIFY2(peak - before < kMemoryAllowance, qPrintable(QStringLiteral("grew by %1 bytes").arg(peak - before)));
    // Both clients gave up: neither took the whole flood nor followed the loop for ever.
    QVERIFY(server.bytesSent < HostileServer::FloodBytes);
    // Header lines are cut off by bytes, not by time: each client takes little more than its caps.
    if (mode == HostileServer::Mode::HeaderFlood)
        QVERIFY2(server.bytesSent < kHeaderFloodAllowance, qPrintable(QString::number(server.bytesSent)));
    QVERIFY2(server.requests <= 2 * 51, qPrintable(QString::number(server.requests)));
}

void TestHostileServers::banner_data()
{
    QTest::addColumn<HostileServer::Mode>("mode");
    QTest::addColumn<bool>("ok");
    QTest::newRow("accepts and never answers") << HostileServer::Mode::Silent << false;
    QTest::newRow("one byte a second") << HostileServer::Mode::Drip << false;
    QTest::newRow("100 MiB with a length") << HostileServer::Mode::Flood << false;
    QTest::newRow("100 MiB without a length") << HostileServer::Mode::FloodUnsized << false;
    // A redirect is not followed and delivers no picture.
    QTest::newRow("redirect loop") << HostileServer::Mode::RedirectLoop << true;
    QTest::newRow("certificate for another name") << HostileServer::Mode::WrongName << false;
    QTest::newRow("endless header lines") << HostileServer::Mode::HeaderFlood << false;
    QTest::newRow("deflate bomb") << HostileServer::Mode::DeflateBomb << false;
}

void TestHostileServers::banner()
{
    QFETCH(HostileServer::Mode, mode);
    QFETCH(bool, ok);
    HostileServer server(mode);
    const qint64 before = residentBytes();

    BannerFetch fetch(m_settings);
    bool done = false;
    bool gotOk = false;
    QByteArray data;
    connect(&fetch, &BannerFetch::finished, this, [&](bool success, const QByteArray &bytes) {
        done = true;
        gotOk = success;
        data = bytes;
    });
    fetch.start(server.url(QStringLiteral("/banner.png")));
    QTRY_VERIFY_WITH_TIMEOUT(done, 30000);

    QCOMPARE(gotOk, ok);
    QVERIFY(data.isEmpty());
    if (kMeasureMemory)
        QVERIFY(residentBytes() - before < kMemoryAllowance);
    QVERIFY(server.bytesSent < HostileServer::FloodBytes);
    if (mode == HostileServer::Mode::HeaderFlood)
        QVERIFY2(server.bytesSent < kHeaderFloodAllowance, qPrintable(QString::number(server.bytesSent)));
    QVERIFY(server.requests <= 1);
}

QTEST_GUILESS_MAIN(TestHostileServers)
#include "tst_hostileservers.moc"
