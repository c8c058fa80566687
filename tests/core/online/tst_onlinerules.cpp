/*
 * Table-driven checks of helpers in FetchRules and VersionRules. They cover the scheme upgrade,
 * when the second client is needed, the time-based cache-buster string, which links may be opened,
 * and body decoding by the Content-Type charset. Each data function lists inputs with the exact
 * expected output, and its paired slot compares a single call.
 */
#include "core/online/FetchRules.h"
#include "core/online/VersionRules.h"

#include <QTest>

class TestOnlineRules : public QObject
{
    Q_OBJECT

private slots:
    void upgradeScheme_data();
    void upgradeScheme();
    void secondClient_data();
    void secondClient();
    void cacheBuster_data();
    void cacheBuster();
    void openableLinks_data();
    void openableLinks();
    void decodeBody_data();
    void decodeBody();
};

void TestOnlineRules::upgradeScheme_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("fetched");
    QTest::newRow("https unchanged") << "https://m.example/v.php"
                                     << "https://m.example/v.php";
    QTest::newRow("http upgraded") << "http://m.example/v.php"
                                   << "https://m.example/v.php";
    QTest::newRow("capitals alone stay") << "HTTP://m.example/v.php"
                                         << "HTTP://m.example/v.php";
    QTest::newRow("lower case pulls the capitals along") << "http://m.example/?r=HTTP://x.example"
                                                         << "https://m.example/?r=https://x.example";
    QTest::newRow("mixed case alone stays") << "Http://m.example/"
                                            << "Http://m.example/";
    QTest::newRow("inside a query only") << "ftp://m.example/?u=http://x"
                                         << "ftp://m.example/?u=https://x";
}

void TestOnlineRules::upgradeScheme()
{
    QFETCH(QString, address);
    QFETCH(QString, fetched);
    QCOMPARE(FetchRules::upgradeScheme(address), fetched);
}

void TestOnlineRules::secondClient_data()
{
    QTest::addColumn<QString>("first");
    QTest::addColumn<bool>("second");
    // Only the exact string "ERROR" calls for the second client. Other cases, a trailing line
    // break or an empty body all count as a real answer.
    QTest::newRow("ERROR") << "ERROR" << true;
    QTest::newRow("lower case error is an answer") << "error" << false;
    QTest::newRow("ERROR with a line break is an answer") << "ERROR\n" << false;
    QTest::newRow("empty is an answer") << "" << false;
    QTest::newRow("a body") << "1.0.1.0" << false;
}

void TestOnlineRules::secondClient()
{
    QFETCH(QString, first);
    QFETCH(bool, second);
    QCOMPARE(FetchRules::needsSecondClient(first), second);
}

void TestOnlineRules::cacheBuster_data()
{
    QTest::addColumn<QTime>("time");
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("value");
    const QLocale c = QLocale::c();
    // The value is the time as a fraction of a day, printed with up to 15 significant digits. In
    // the C locale the decimal point is dropped, so noon (0.5) gives "05" and 18:00 (0.75) gives
    // "075".
    QTest::newRow("noon") << QTime(12, 0) << c << "05";
    QTest::newRow("six in the evening") << QTime(18, 0) << c << "075";
    QTest::newRow("midnight") << QTime(0, 0) << c << "0";
    // 8:00 is one third of a day, written as "0" followed by fifteen threes.
    QTest::newRow("fifteen significant digits") << QTime(8, 0) << c << "0333333333333333";
    // 500 ms is about 5.787e-6 of a day. Below 0.00001 the exponent form is used, rounded to 15
    // significant digits and still without the point.
    QTest::newRow("below 0.00001 goes scientific") << QTime(0, 0, 0, 500) << c << "578703703703704E-6";
    // A locale whose decimal separator is a comma keeps it, so noon becomes "0,5".
    QTest::newRow("comma locale keeps its comma") << QTime(12, 0) << QLocale(QLocale::German) << "0,5";
}

void TestOnlineRules::cacheBuster()
{
    QFETCH(QTime, time);
    QFETCH(QLocale, locale);
    QFETCH(QString, value);
    QCOMPARE(VersionRules::cacheBuster(time, locale), value);
}

void TestOnlineRules::openableLinks_data()
{
    QTest::addColumn<QString>("link");
    QTest::addColumn<bool>("opens");
    // Only http and https in any case, plus mailto, may open. An http(s) link needs a host and
    // must start with its scheme, so paths to files or programs are refused, as are other schemes.
    QTest::newRow("https") << "https://maker.example/news?id=1" << true;
    QTest::newRow("http") << "http://maker.example/" << true;
    QTest::newRow("scheme in capitals") << "HTTPS://maker.example/" << true;
    QTest::newRow("mailto") << "mailto:news@maker.example" << true;
    QTest::newRow("empty") << "" << false;
    QTest::newRow("file address") << "file:///etc/passwd" << false;
    QTest::newRow("local program") << "/usr/bin/xterm" << false;
    QTest::newRow("windows program") << "C:\\Windows\\System32\\calc.exe" << false;
    QTest::newRow("relative path") << "setup.sh" << false;
    QTest::newRow("javascript") << "javascript:alert(1)" << false;
    QTest::newRow("other scheme") << "smb://host/share" << false;
    QTest::newRow("leading blank would read as a file") << " https://maker.example/" << false;
    QTest::newRow("web scheme without host") << "https:///etc/passwd" << false;
    QTest::newRow("anchor only") << "#" << false;
}

void TestOnlineRules::openableLinks()
{
    QFETCH(QString, link);
    QFETCH(bool, opens);
    QCOMPARE(FetchRules::isOpenableNetworkLink(link), opens);
}

void TestOnlineRules::decodeBody_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QByteArray>("contentType");
    QTest::addColumn<QString>("text");
    QTest::newRow("utf-8 named") << QByteArray("caf\xc3\xa9") << QByteArray("text/plain; charset=utf-8")
                                 << QString::fromUtf8("caf\xc3\xa9");
    // A quoted charset value is honoured, so these Latin-1 bytes decode to the same text as the
    // UTF-8 row.
    QTest::newRow("latin-1 named") << QByteArray("caf\xe9") << QByteArray("text/html; charset=\"ISO-8859-1\"")
                                   << QString::fromUtf8("caf\xc3\xa9");
    // A missing or unknown charset falls back to UTF-8.
    QTest::newRow("none named reads utf-8")
        << QByteArray("caf\xc3\xa9") << QByteArray("text/plain") << QString::fromUtf8("caf\xc3\xa9");
    QTest::newRow("unknown name reads utf-8")
        << QByteArray("1.0") << QByteArray("text/plain; charset=x-nonsense") << "1.0";
}

void TestOnlineRules::decodeBody()
{
    QFETCH(QByteArray, body);
    QFETCH(QByteArray, contentType);
    QFETCH(QString, text);
    QCOMPARE(FetchRules::decodeBody(body, contentType), text);
}

QTEST_GUILESS_MAIN(TestOnlineRules)
#include "tst_onlinerules.moc"
