/*
 * Checks CappedReply against a raw loopback HTTP server whose replies are scripted byte for byte.
 * Each row of cap_data fixes the response head, the body, whether the body drips one byte per 50
 * ms, and the deadline. cap waits for the one finished signal, then compares isOversized, the body
 * kept and the network error. The limits are a 16-byte body cap plus the row's deadline. A
 * separate case deletes the download mid-transfer and expects the server to see the connection
 * close while finished never fires.
 */
#include "core/online/CappedReply.h"
#include "core/online/FetchRules.h"
#include "TestHttpsServer.h"

#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <QTimer>

namespace {

constexpr qint64 kLimit = 16;

// A plain-HTTP server on 127.0.0.1 that answers each request with a raw head, then the body all at
// once or one byte every 50 ms. The head is written as given, so it may announce any length.
class RawServer : public QTcpServer
{
public:
    RawServer(QByteArray head, QByteArray body, bool drip)
        : m_head(std::move(head))
        , m_body(std::move(body))
        , m_drip(drip)
    {
        connect(this, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket *socket = nextPendingConnection()) {
                // Both handlers use the socket as their context, so they are dropped when the
                // socket is destroyed.
                connect(socket, &QTcpSocket::readyRead, socket, [this, socket] { answer(socket); });
                connect(socket, &QTcpSocket::disconnected, this, [this] { m_clientGone = true; });
            }
        });
        listen(QHostAddress::LocalHost, 0);
    }

    QString url() const { return QStringLiteral("http://127.0.0.1:%1/t").arg(serverPort()); }
    bool clientGone() const { return m_clientGone; }

private:
    void answer(QTcpSocket *socket)
    {
        // Bytes may arrive over several readyRead signals, so the request is buffered until the
        // blank line that ends its head appears. m_answered keeps later reads from sending a
        // second response.
        m_request += socket->readAll();
        if (!m_request.contains("\r\n\r\n") || m_answered)
            return;
        m_answered = true;
        // The extra CRLF is the empty line that ends the header block, so callers pass only the
        // status and header lines.
        socket->write(m_head + "\r\n");
        if (!m_drip) {
            socket->write(m_body);
            socket->disconnectFromHost();
            return;
        }
        // The timer is parented to the socket, so the drip stops when the socket goes away. After
        // the last byte the timer keeps firing without writing, and this side never closes a
        // dripped connection, so only the client ends it.
        auto *timer = new QTimer(socket);
        connect(timer, &QTimer::timeout, socket, [socket, body = m_body, sent = qsizetype(0)]() mutable {
            if (sent < body.size())
                socket->write(body.mid(sent++, 1));
        });
        timer->start(50);
    }

    QByteArray m_head;
    QByteArray m_body;
    bool m_drip = false;
    QByteArray m_request;
    bool m_answered = false;
    bool m_clientGone = false;
};

ReplyLimits limits(qint64 maxBytes, int deadlineMs)
{
    // Only the two limits are set; any other ReplyLimits fields keep their defaults.
    ReplyLimits l;
    l.maxBodyBytes = maxBytes;
    l.deadlineMs = deadlineMs;
    return l;
}

// A status line and header lines of about the given size in all.
QByteArray headerOfSize(qint64 bytes)
{
    QByteArray head = "HTTP/1.1 200 OK\r\nContent-Length: 5\r\nConnection: close\r\n";
    // Each added line is about 92 bytes: "X-Line-", the digits, ": ", 80 'h' and CRLF. The loop
    // stops once the head reaches 100 bytes below the target, so for 60 KiB (61440) the head ends
    // between 61340 and 61439 bytes.
    for (int i = 0; head.size() + 100 < bytes; ++i)
        head += "X-Line-" + QByteArray::number(i) + ": " + QByteArray(80, 'h') + "\r\n";
    return head;
}

} // namespace

class TestCappedReply : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cap_data();
    void cap();
    void deletingCancelsSilently();
};

void TestCappedReply::initTestCase()
{
    TestHttpsServer::clearProxyEnvironment();
}

void TestCappedReply::cap_data()
{
    QTest::addColumn<QByteArray>("head");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<bool>("drip");
    QTest::addColumn<int>("deadlineMs");
    QTest::addColumn<bool>("oversized");
    QTest::addColumn<QByteArray>("kept");
    QTest::addColumn<int>("error");

    // atLimit is exactly kLimit (16) bytes and overLimit is 17, so the rows probe both sides of
    // the cap.
    const QByteArray atLimit(kLimit, 'a');
    const QByteArray overLimit(kLimit + 1, 'b');
    const auto sized = [](qint64 length) {
        return "HTTP/1.1 200 OK\r\nContent-Length: " + QByteArray::number(length) + "\r\nConnection: close\r\n";
    };
    const QByteArray unsized = "HTTP/1.1 200 OK\r\nConnection: close\r\n";
    const int none = QNetworkReply::NoError;
    const int cancelled = QNetworkReply::OperationCanceledError;

    QTest::newRow("below the limit") << sized(5) << QByteArray("short") << false << 10000 << false
                                     << QByteArray("short") << none;
    QTest::newRow("at the limit") << sized(kLimit) << atLimit << false << 10000 << false << atLimit << none;
    QTest::newRow("at the limit, no length given") << unsized << atLimit << false << 10000 << false << atLimit << none;
    // Without a Content-Length the cap can only be applied by counting. Seventeen bytes arriving
    // at once must still be refused, with none of them kept.
    QTest::newRow("one byte over, counted as it arrives")
        << unsized << overLimit << false << 10000 << true << QByteArray() << cancelled;
    // At 50 ms a byte, the 17th byte arrives after about 850 ms, well inside the 30 s deadline, so
    // the cap rather than time ends this row.
    QTest::newRow("one byte over, dripped")
        << unsized << overLimit << true << 30000 << true << QByteArray() << cancelled;
    // Nothing of the body ever comes: only the announced length can end this before the deadline.
    QTest::newRow("length above the limit is refused at once")
        << sized(kLimit + 1) << QByteArray() << true << 60000 << true << QByteArray() << cancelled;
    // Every byte comes in time for the transfer time-out; the deadline still ends the whole.
    QTest::newRow("steady drip ends at the deadline")
        << sized(kLimit) << atLimit << true << 300 << false << QByteArray() << cancelled;
    // Response headers are bounded by bytes (64 KiB), not by time: the deadline here is far away.
    QTest::newRow("60 KiB of header lines are taken")
        << headerOfSize(60 * 1024) << QByteArray("short") << false << 60000 << false << QByteArray("short") << none;
    // The head is about FetchRules::kMaxHeaderBytes plus 200 KiB, far past the header bound. The
    // reply must end oversized and cancelled even though its five-byte body would fit.
    QTest::newRow("header lines past the limit end it")
        << headerOfSize(FetchRules::kMaxHeaderBytes + 200 * 1024) << QByteArray("short") << false << 60000 << true
        << QByteArray() << cancelled;
}

void TestCappedReply::cap()
{
    QFETCH(QByteArray, head);
    QFETCH(QByteArray, body);
    QFETCH(bool, drip);
    QFETCH(int, deadlineMs);
    QFETCH(bool, oversized);
    QFETCH(QByteArray, kept);
    QFETCH(int, error);

    RawServer server(head, body, drip);
    QVERIFY(server.isListening());
    // The test makes no other call to start the request, so constructing the object starts it.
    CappedReply download(QNetworkRequest(QUrl(server.url())), limits(kLimit, deadlineMs));
    QSignalSpy spy(&download, &CappedReply::finished);
    // The 30 s wait is shorter than the 60 s deadlines, so those rows pass only if a size limit
    // ends them. The 300 ms row with 16 dripped bytes needs about 800 ms, so only its deadline can
    // end it, and it must end cancelled but not oversized.
    QTRY_COMPARE_WITH_TIMEOUT(spy.size(), 1, 30000);
    QCOMPARE(download.isOversized(), oversized);
    // On cancellation the body must be empty, which the rows state as an empty kept value; a
    // partial drip is not kept.
    QCOMPARE(download.body(), kept);
    QCOMPARE(int(download.error()), error);
}

void TestCappedReply::deletingCancelsSilently()
{
    RawServer server("HTTP/1.1 200 OK\r\nContent-Length: 10\r\n", "0123456789", true);
    auto *download = new CappedReply(QNetworkRequest(QUrl(server.url())), limits(kLimit, 60000));
    QSignalSpy spy(download, &CappedReply::finished);
    // Waiting for some body bytes makes sure the transfer is under way, held open by the dripping
    // server, when the object is deleted.
    QTRY_VERIFY(download->body().size() > 0);
    delete download;
    // The connection ends with the object, and nobody hears of the cancelled call.
    QTRY_VERIFY(server.clientGone());
    QCOMPARE(spy.size(), 0);
}

QTEST_GUILESS_MAIN(TestCappedReply)
#include "tst_cappedreply.moc"
