/*
 * Runs WebTextFetch against local HTTPS test servers and checks two things: the text it reports
 * through finished, and how many requests the servers recorded. Each row of fetch_data gives an
 * address with placeholders, the responses each path hands out in turn, the expected text and the
 * expected request count. fetch() changes settings by row name, fills in the placeholders and runs
 * one fetch through fetchOnce. The rows expect a first answer of ERROR, an oversized body or
 * silence to make a second client ask again, while any other body, even a 404 page or an empty
 * one, is final. init builds fresh servers and settings before each test row, and cleanup deletes
 * them.
 */
#include "core/online/FetchRules.h"
#include "core/online/FetchSettings.h"
#include "core/online/WebTextFetch.h"
#include "TestHttpsServer.h"

#include <QSignalSpy>
#include <QTcpServer>
#include <QTest>

class TestWebTextFetch : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void fetch_data();
    void fetch();
    void cookiesLastOneCall();
    void patientWithASlowServer();
    void deletingWhileTheSecondClientWaits();

private:
    // Runs one complete fetch and returns its text, or a marker that no row expects if finished
    // does not arrive within 10 s.
    QString fetchOnce(const QString &address);

    // Rebuilt in init, so time-outs or a relay address changed by one row never carry into the
    // next.
    FetchSettings m_settings;
    TestHttpsServer *m_server = nullptr;
    // Serves the same routes under a certificate identity of its own; only the {untrusted} row
    // points at it.
    TestHttpsServer *m_untrusted = nullptr;
};

void TestWebTextFetch::initTestCase()
{
    TestHttpsServer::clearProxyEnvironment();
}

void TestWebTextFetch::init()
{
    // Fresh servers for each row start with empty request lists, which the request counts in
    // fetch() rely on.
    m_settings = TestHttpsServer::clientSettings(2000);
    m_server = new TestHttpsServer;
    m_untrusted = new TestHttpsServer(TestHttpsServer::Identity::Untrusted);
}

void TestWebTextFetch::cleanup()
{
    delete m_server;
    delete m_untrusted;
}

QString TestWebTextFetch::fetchOnce(const QString &address)
{
    WebTextFetch fetch(m_settings);
    QSignalSpy spy(&fetch, &WebTextFetch::finished);
    fetch.start(address);
    // The marker returned on silence differs from every expected result, so the comparison in
    // fetch() fails instead of hanging.
    if (!spy.wait(10000))
        return QStringLiteral("<no answer>");
    return spy.at(0).at(0).toString();
}

void TestWebTextFetch::fetch_data()
{
    // In address, {base} and {untrusted} become the two servers' base addresses, {port} becomes
    // the trusted server's port and {closed} becomes a port with no listener.
    QTest::addColumn<QString>("address");
    QTest::addColumn<TestRoutes>("routes");
    QTest::addColumn<QString>("result");
    QTest::addColumn<int>("requestCount");

    // One byte past the limit and exactly at it: the at-limit body is accepted after one request,
    // while the oversized one counts as a failed answer and brings a second request.
    const QByteArray big(int(FetchRules::kMaxTextBytes) + 1, 'x');
    const QByteArray atLimit(int(FetchRules::kMaxTextBytes), 'y');
    // One non-ASCII byte sent with a Content-Type naming ISO-8859-1; the expected text is the same
    // character written as UTF-8, so the body must be decoded by the declared charset.
    TestResponse latin1 = TestResponse::text("caf\xe9");
    latin1.headers = {{"Content-Type", "text/plain; charset=iso-8859-1"}};

    QTest::newRow("a body") << "{base}/t" << TestRoutes{{"/t", {TestResponse::text("1.0.1.0")}}} << "1.0.1.0" << 1;
    // A 404 from the first client still ends the fetch with its body; compare the second client's
    // 404 below, which gives ERROR.
    QTest::newRow("404 page is the answer")
        << "{base}/t" << TestRoutes{{"/t", {TestResponse::text("<html>gone</html>", 404)}}} << "<html>gone</html>" << 1;
    QTest::newRow("empty body is the answer") << "{base}/t" << TestRoutes{{"/t", {TestResponse::text("")}}} << "" << 1;
    QTest::newRow("charset of the answer")
        << "{base}/t" << TestRoutes{{"/t", {latin1}}} << QString::fromUtf8("caf\xc3\xa9") << 1;
    // The address names plain http on the HTTPS server's port, so the single recorded request
    // shows the scheme was upgraded.
    QTest::newRow("lower-case http is upgraded to https")
        << "http://127.0.0.1:{port}/t" << TestRoutes{{"/t", {TestResponse::text("secure")}}} << "secure" << 1;
    // Only the lower-case scheme is upgraded: no server is reached and the fetch reports ERROR.
    QTest::newRow("HTTP in capitals is not upgraded")
        << "HTTP://127.0.0.1:{port}/t" << TestRoutes{{"/t", {TestResponse::text("secure")}}} << "ERROR" << 0;
    QTest::newRow("ERROR body asks the second client")
        << "{base}/t" << TestRoutes{{"/t", {TestResponse::text("ERROR"), TestResponse::text("second")}}} << "second"
        << 2;
    QTest::newRow("ERROR from both") << "{base}/t" << TestRoutes{{"/t", {TestResponse::text("ERROR")}}} << "ERROR" << 2;
    QTest::newRow("second client: error status")
        << "{base}/t" << TestRoutes{{"/t", {TestResponse::text("ERROR"), TestResponse::text("oops", 500)}}} << "ERROR"
        << 2;
    QTest::newRow("second client: 404") << "{base}/t"
                                        << TestRoutes{{"/t",
                                                       {TestResponse::text("ERROR"), TestResponse::text("gone", 404)}}}
                                        << "ERROR" << 2;
    QTest::newRow("second client: empty body")
        << "{base}/t" << TestRoutes{{"/t", {TestResponse::text("ERROR"), TestResponse::text("")}}} << "" << 2;
    // Four requests: the first client gets ERROR at /t, the second gets a redirect to /hop that
    // sets a=1, /hop requires a=1 and redirects to /end setting b=2, and /end requires both
    // cookies before it answers.
    QTest::newRow("redirects with cookies on later hops")
        << "{base}/t"
        << TestRoutes{{"/t", {TestResponse::text("ERROR"), TestResponse::redirect("/hop", "a=1; Path=/")}},
                      {"/hop", {[] {
                           TestResponse r = TestResponse::redirect("/end", "b=2; Path=/");
                           r.requireCookies = {"a=1"};
                           return r;
                       }()}},
                      {"/end", {[] {
                           TestResponse r = TestResponse::text("both cookies came back");
                           r.requireCookies = {"a=1", "b=2"};
                           return r;
                       }()}}}
        << "both cookies came back" << 4;
    QTest::newRow("answer at the size limit")
        << "{base}/t" << TestRoutes{{"/t", {TestResponse::text(atLimit)}}} << QString::fromLatin1(atLimit) << 1;
    QTest::newRow("oversized first answer, second client answers")
        << "{base}/t" << TestRoutes{{"/t", {TestResponse::text(big), TestResponse::text("small")}}} << "small" << 2;
    QTest::newRow("oversized from both") << "{base}/t" << TestRoutes{{"/t", {TestResponse::text(big)}}} << "ERROR" << 2;
    // Neither client hears anything; fetch() lowers both time-outs to 300 ms for this row, so the
    // whole fetch ends well inside fetchOnce's 10 s.
    QTest::newRow("server never answers") << "{base}/t" << TestRoutes{{"/t", {TestResponse::never()}}} << "ERROR" << 2;
    // The handshake with the other certificate identity fails, so neither server records a
    // request.
    QTest::newRow("untrusted certificate")
        << "{untrusted}/t" << TestRoutes{{"/t", {TestResponse::text("forged")}}} << "ERROR" << 0;
    // The {closed} port was free a moment earlier, so the connection is refused and nothing is
    // counted.
    QTest::newRow("nobody listening") << "https://127.0.0.1:{closed}/t" << TestRoutes{} << "ERROR" << 0;
    QTest::newRow("not a web address") << "file:///etc/hostname" << TestRoutes{} << "ERROR" << 0;
    // Each client follows redirects within its own limit: 50 for the first, 20 for the second.
    QTest::newRow("redirect loop ends at each client's limit")
        << "{base}/loop" << TestRoutes{{"/loop", {TestResponse::redirect("/loop")}}} << "ERROR" << 51 + 21;
    // Neither client makes the plain-http hop, so the two counted requests are both to /t.
    QTest::newRow("redirect down to plain http is refused")
        << "{base}/t" << TestRoutes{{"/t", {TestResponse::redirect("http://127.0.0.1:1/t")}}} << "ERROR" << 2;
    // The second client's connect time-out ends with the request sent; then only silence counts.
    QTest::newRow("second client: answer after the connect time-out")
        << "{base}/t" << TestRoutes{{"/t", {TestResponse::text("ERROR"), TestResponse::text("late").after(1500)}}}
        << "late" << 2;
    // Without its counting relay a request is not sent at all.
    QTest::newRow("relay cannot listen") << "{base}/t" << TestRoutes{{"/t", {TestResponse::text("direct")}}} << "ERROR"
                                         << 0;
}

void TestWebTextFetch::fetch()
{
    QFETCH(QString, address);
    QFETCH(TestRoutes, routes);
    QFETCH(QString, result);
    QFETCH(int, requestCount);

    const QByteArray tag = QTest::currentDataTag();
    // Timing and relay changes are chosen by data tag, because they are not data columns.
    if (tag == "server never answers") {
        m_settings.firstClientTimeoutMs = 300;
        m_settings.stallTimeoutMs = 300;
    } else if (tag == "second client: answer after the connect time-out") {
        // Connect limit 500 ms, answer delayed 1500 ms, stall limit 4000 ms: the answer arrives
        // after the connect limit but before the stall limit, and it must be taken.
        m_settings.connectTimeoutMs = 500;
        m_settings.stallTimeoutMs = 4000;
    } else if (tag == "relay cannot listen") {
        // The relay cannot bind to this address, so the row expects ERROR with no request
        // recorded.
        m_settings.relayAddress = QHostAddress(QStringLiteral("192.0.2.1")); // no address of this machine
    }
    m_server->setRoutes(routes);
    m_untrusted->setRoutes(routes);
    // Listening on port 0 picks a free port, and closing it at once leaves that port with no
    // listener for {closed}.
    QTcpServer closed;
    QVERIFY(closed.listen(QHostAddress::LocalHost, 0));
    const quint16 closedPort = closed.serverPort();
    closed.close();
    address.replace("{base}", m_server->baseUrl())
        .replace("{untrusted}", m_untrusted->baseUrl())
        .replace("{port}", QString::number(m_server->serverPort()))
        .replace("{closed}", QString::number(closedPort));

    QCOMPARE(fetchOnce(address), result);
    // The requests of both servers are added, so rows aimed at either server are counted the same
    // way.
    QCOMPARE(m_server->requests.size() + m_untrusted->requests.size(), requestCount);
    if (requestCount >= 2) {
        // The second client, which always asks last, presents itself as a browser.
        const TestRequest &second = m_server->requests.last();
        // Only the trusted server's list is read, since every row with two or more requests
        // addresses {base}.
        QCOMPARE(second.headers.value("user-agent"), QByteArray(FetchRules::kBrowserUserAgent));
        QCOMPARE(second.headers.value("accept"), QByteArray(FetchRules::kAcceptHeader));
    }
}

// Cookies last only for one fetch: within it, the redirect's a=1 reaches /peek, but a new
// WebTextFetch asking /peek afterwards sends no cookie with either of its requests.
void TestWebTextFetch::cookiesLastOneCall()
{
    m_server->setRoutes({{"/t", {TestResponse::text("ERROR"), TestResponse::redirect("/peek", "a=1; Path=/")}},
                         {"/peek", {TestResponse::text("seen")}}});
    QCOMPARE(fetchOnce(m_server->baseUrl() + "/t"), QStringLiteral("seen"));
    QCOMPARE(m_server->requests.last().headers.value("cookie"), QByteArray("a=1"));

    // Cleared so that the count of 2 below covers only the second fetch; setRoute then replaces
    // just the /peek responses.
    m_server->requests.clear();
    m_server->setRoute("/peek", {TestResponse::text("ERROR"), TestResponse::text("again")});
    QCOMPARE(fetchOnce(m_server->baseUrl() + "/peek"), QStringLiteral("again"));
    QCOMPARE(m_server->requests.size(), 2);
    for (const TestRequest &r : std::as_const(m_server->requests))
        QVERIFY(!r.headers.contains("cookie"));
}

void TestWebTextFetch::patientWithASlowServer()
{
    // The program's own patience: a maker server that takes 9 s still answers the first client, once.
    FetchSettings realTimeouts;
    // Default FetchSettings keep the program's own time-outs; only the test servers' certificate
    // authority is added.
    realTimeouts.extraCaCertificates = TestHttpsServer::testAuthority();
    m_settings = realTimeouts;
    // The answer is delayed 9 s; the 20 s wait covers it, and the single recorded request shows
    // that no second client was started.
    m_server->setRoute("/t", {TestResponse::text("1.0.2.0").after(9000)});
    WebTextFetch fetch(m_settings);
    QSignalSpy spy(&fetch, &WebTextFetch::finished);
    fetch.start(m_server->baseUrl() + "/t");
    QVERIFY(spy.wait(20000));
    QCOMPARE(spy.at(0).at(0).toString(), QStringLiteral("1.0.2.0"));
    QCOMPARE(m_server->requests.size(), 1);
}

void TestWebTextFetch::deletingWhileTheSecondClientWaits()
{
    // Real time-outs: only cancelling can end this fetch quickly.
    FetchSettings realTimeouts;
    realTimeouts.extraCaCertificates = TestHttpsServer::testAuthority();
    m_server->setRoute("/t", {TestResponse::text("ERROR"), TestResponse::never()});
    // The fetch is created on the heap so it can be deleted while its second request is still
    // waiting.
    auto *fetch = new WebTextFetch(realTimeouts);
    QSignalSpy spy(fetch, &WebTextFetch::finished);
    fetch->start(m_server->baseUrl() + "/t");
    // Polls until the second client's request has reached the server, so the deletion lands while
    // that request waits.
    QTRY_COMPARE(m_server->requests.size(), 2);
    delete fetch;
    // Gives any queued event a chance to run, so a late finished signal would show up in the spy.
    QCoreApplication::processEvents();
    QCOMPARE(spy.size(), 0);
}

QTEST_GUILESS_MAIN(TestWebTextFetch)
#include "tst_webtextfetch.moc"
