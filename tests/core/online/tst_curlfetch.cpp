/*
 * Checks that CurlFetch, handed a curl_easy_setopt that refuses one option, reports "ERROR" and
 * the test server receives no request. The row that refuses nothing must get the served body after
 * exactly one request. The fake setopt goes to the CurlFetch constructor and reads the refused
 * option from a global, because a plain function pointer carries no state. The cases are skipped
 * when libcurl cannot be loaded.
 */
#include "online/CurlApi.h"
#include "online/CurlFetch.h"
#include "online/FetchRules.h"
#include "TestHttpsServer.h"

#include <QTest>

#include <cstdarg>

// Lets CURLoption serve as a QTest data column and be read with QFETCH.
Q_DECLARE_METATYPE(CURLoption)

namespace {

// The option the fake library refuses; the fake is a plain function, so it reads this.
CURLoption g_refusedOption = CURLOPT_LASTENTRY;

// curl_easy_setopt of a library that lacks one option: the rest reach the real library.
CURLcode refusingSetopt(CURL *easy, CURLoption option, ...)
{
    if (option == g_refusedOption)
        return CURLE_UNKNOWN_OPTION;
    const CurlApi::SetoptFn real = CurlApi::setoptFunction();
    va_list args;
    va_start(args, option);
    CURLcode result;
    // The variadic argument must be read with the type that the option's number range implies.
    // Below CURLOPTTYPE_OBJECTPOINT it is a long, in the off_t range a curl_off_t, and everything
    // else is read as a pointer.
    if (option < CURLOPTTYPE_OBJECTPOINT)
        result = real(easy, option, va_arg(args, long));
    else if (option >= CURLOPTTYPE_OFF_T && option < CURLOPTTYPE_BLOB)
        result = real(easy, option, va_arg(args, curl_off_t));
    else
        result = real(easy, option, va_arg(args, void *));
    va_end(args);
    return result;
}

} // namespace

// The second web client alone: it never sends a request the library did not fully agree to.
class TestCurlFetch : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void refusedOption_data();
    void refusedOption();
};

void TestCurlFetch::initTestCase()
{
    TestHttpsServer::clearProxyEnvironment();
    if (!CurlApi::load())
        QSKIP("libcurl is not installed");
}

void TestCurlFetch::refusedOption_data()
{
    QTest::addColumn<CURLoption>("option");
    QTest::addColumn<QString>("result");
    QTest::addColumn<int>("requestCount");
    // CURLOPT_LASTENTRY is curl's end marker, not a real option, so nothing is refused and the
    // fetch succeeds.
    QTest::newRow("every option taken") << CURLOPT_LASTENTRY << "1.0.1.0" << 1;
    // Each remaining row refuses one option. The expected zero requests means CurlFetch gives up
    // before anything reaches the server.
    QTest::newRow("protocols") << CURLOPT_PROTOCOLS_STR << "ERROR" << 0;
    QTest::newRow("redirect protocols") << CURLOPT_REDIR_PROTOCOLS_STR << "ERROR" << 0;
    QTest::newRow("most redirects") << CURLOPT_MAXREDIRS << "ERROR" << 0;
    QTest::newRow("peer check") << CURLOPT_SSL_VERIFYPEER << "ERROR" << 0;
    QTest::newRow("host name check") << CURLOPT_SSL_VERIFYHOST << "ERROR" << 0;
    QTest::newRow("trusted authority") << CURLOPT_CAINFO_BLOB << "ERROR" << 0;
    QTest::newRow("TLS version") << CURLOPT_SSLVERSION << "ERROR" << 0;
    QTest::newRow("connect time-out") << CURLOPT_CONNECTTIMEOUT_MS << "ERROR" << 0;
    QTest::newRow("whole deadline") << CURLOPT_TIMEOUT_MS << "ERROR" << 0;
    QTest::newRow("size limit") << CURLOPT_MAXFILESIZE_LARGE << "ERROR" << 0;
    QTest::newRow("body counter") << CURLOPT_WRITEFUNCTION << "ERROR" << 0;
    QTest::newRow("header counter") << CURLOPT_HEADERFUNCTION << "ERROR" << 0;
    QTest::newRow("stall watch") << CURLOPT_PREREQFUNCTION << "ERROR" << 0;
}

void TestCurlFetch::refusedOption()
{
    QFETCH(CURLoption, option);
    QFETCH(QString, result);
    QFETCH(int, requestCount);
    g_refusedOption = option;

    TestHttpsServer server;
    server.setRoute(QStringLiteral("/t"), {TestResponse::text("1.0.1.0")});
    FetchSettings settings = TestHttpsServer::clientSettings(2000);
    QObject context;
    bool done = false;
    QString answer;
    {
        // The inner scope destroys the fetch before the checks, so the answer and request count
        // are read after the client is gone.
        CurlFetch fetch(
            server.baseUrl() + QStringLiteral("/t"), settings, &context,
            [&](const QString &s) {
                done = true;
                answer = s;
            },
            &refusingSetopt);
        QTRY_VERIFY_WITH_TIMEOUT(done, 10000);
    }
    QCOMPARE(answer, result);
    QCOMPARE(server.requests.size(), requestCount);
}

QTEST_GUILESS_MAIN(TestCurlFetch)
#include "tst_curlfetch.moc"
