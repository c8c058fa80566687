/*
 * Checks how the main window fills its welcome tab from the server. The welcome route answers with
 * a record whose fields are split at "|": banner address, banner link, banner height and news
 * text, where the text keeps any further separators. The banner picture is then fetched from its
 * address. Each test builds a window with newForm, waits until its WelcomeLoader reports finished,
 * and reads the tab, the banner label, the banner link and the text through their object names.
 * The server, the desktop and the working folder are made fresh in init for each test.
 */
#include "core/online/FetchRules.h"
#include "core/program/ProgramContext.h"
#include "core/settings/WorkingFolder.h"
#include "FakeDesktop.h"
#include "FindChild.h"
#include "gui/mainwindow/MainWindow.h"
#include "gui/online/WelcomeLoader.h"
#include "gui/widgets/LinkLabel.h"
#include "TestHttpsServer.h"

#include <memory>
#include <QBuffer>
#include <QImage>
#include <QLabel>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

class TestWelcomeContent : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void record_data();
    void record();
    void networkLinks_data();
    void networkLinks();
    void failedFetchExplainsAndTriesAgain();

private:
    std::unique_ptr<MainWindow> newForm();

    std::unique_ptr<QTemporaryDir> m_dir;
    ProgramContext m_context;
    std::unique_ptr<FakeDesktop> m_desktop;
    std::unique_ptr<WorkingFolder> m_workingFolder;
    std::unique_ptr<TestHttpsServer> m_server;
};

namespace {

QByteArray pngBytes(QSize size = QSize(40, 20))
{
    // One bit per pixel keeps even huge test pictures small in memory and on the wire.
    const bool huge = size.width() > 1000;
    QImage image(size, huge ? QImage::Format_Mono : QImage::Format_RGB32);
    if (huge)
        image.fill(1);
    else
        image.fill(Qt::red);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

TestResponse picture(const QByteArray &bytes, const QByteArray &type = "image/png")
{
    // The server sends the bytes as written, under the content type given here, so a row can send
    // something that is not a picture under an image type.
    TestResponse r = TestResponse::text(bytes);
    r.headers = {{"Content-Type", type}};
    return r;
}

// False while the window has no loader yet, so a wait on it holds until one exists and has
// finished.
bool welcomeFinished(const MainWindow &form)
{
    const auto *loader = form.findChild<WelcomeLoader *>();
    return loader && loader->isFinished();
}

// Not a text the window shows: record() checks the failure page through isFetchFailed when this
// value is expected.
const QString kFetchFailed = QStringLiteral("<the fetch failed>");

// The failure's explanation, with the "Try again" link under it.
bool isFetchFailed(const MainWindow &form)
{
    const QString shown = findNamed<QLabel>(form, "WelcomeText")->text();
    const auto *retry = findNamed<LinkLabel>(form, "WelcomeRetryLink");
    // The explanation must name both the failure and the offline use, must not show the raw
    // "ERROR" answer, and the visible retry link must carry a "Try again" anchor.
    return shown.contains(QStringLiteral("could not be loaded")) && shown.contains(QStringLiteral("works offline")) &&
           !shown.contains(QStringLiteral("ERROR")) && !retry->isHidden() &&
           retry->text().contains(QStringLiteral(">Try again</a>"));
}

bool retryShown(const MainWindow &form)
{
    return !findNamed<LinkLabel>(form, "WelcomeRetryLink")->isHidden();
}

QString bannerLinkOf(const MainWindow &form)
{
    const auto *loader = form.findChild<WelcomeLoader *>();
    // A missing loader gives a value that matches no expected link, not even the empty one.
    return loader ? loader->imageLink() : QStringLiteral("<no loader>");
}

} // namespace

void TestWelcomeContent::initTestCase()
{
    TestHttpsServer::clearProxyEnvironment();
}

void TestWelcomeContent::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    m_desktop = std::make_unique<FakeDesktop>();
    m_server = std::make_unique<TestHttpsServer>();
    m_context = ProgramContext::forExecutableDir(m_dir->path(), m_server->baseUrl());
    m_context.fetchSettings = TestHttpsServer::clientSettings(2000);
    m_workingFolder = std::make_unique<WorkingFolder>(m_context.paths.settingsFile, m_context.paths.defaultWorkingDir);
}

void TestWelcomeContent::cleanup()
{
    // m_dir is not reset here; the next init replaces it.
    m_workingFolder.reset();
    m_server.reset();
    m_desktop.reset();
}

std::unique_ptr<MainWindow> TestWelcomeContent::newForm()
{
    return std::make_unique<MainWindow>(m_context, *m_desktop, *m_workingFolder);
}

void TestWelcomeContent::record_data()
{
    QTest::addColumn<QByteArray>("answer");
    QTest::addColumn<TestResponse>("banner");
    QTest::addColumn<bool>("tabShown");
    QTest::addColumn<bool>("imageShown");
    QTest::addColumn<bool>("hasPicture");
    QTest::addColumn<int>("height");
    QTest::addColumn<QString>("imageLink");
    QTest::addColumn<QString>("text");

    const TestResponse png = picture(pngBytes());
    // "{base}" is replaced with the test server's address in record(), since the port is only
    // known once the server runs.
    const QByteArray banner = "{base}/banner.png";
    // All four fields given: the banner loads, takes height 150 and the link, and the text is
    // shown as it stands.
    QTest::newRow("banner, link, height and news") << banner + "|https://maker.example/offer|150|<b>News</b>" << png
                                                   << true << true << true << 150 << "https://maker.example/offer"
                                                   << "<b>News</b>";
    // An empty banner address hides the label, leaves the height at its default of 121 and drops
    // the link that was given.
    QTest::newRow("no banner address") << QByteArray("|https://maker.example/offer|150|Hello") << png << true << false
                                       << false << 121 << ""
                                       << "Hello";
    QTest::newRow("no separator") << QByteArray("Hello") << png << true << false << false << 121 << ""
                                  << "Hello";
    // With a single separator the first field is the banner address and the last is the text; "a"
    // is no address that loads, so the label shows with no picture.
    QTest::newRow("one separator: banner a cannot load")
        << QByteArray("a|b") << png << true << true << false << 121 << ""
        << "b";
    QTest::newRow("two separators") << QByteArray("a|b|c") << png << true << true << false << 121 << ""
                                    << "c";
    // The record is split at its first three separators only, so "x|y|z" stays whole as the text.
    QTest::newRow("text keeps further separators")
        << QByteArray("|l|1|x|y|z") << png << true << false << false << 121 << ""
        << "x|y|z";
    // Empty text hides the welcome tab and selects the next one, while the banner still loads.
    QTest::newRow("empty text hides the tab")
        << banner + "|https://maker.example/|150|" << png << false << true << true << 150 << "https://maker.example/"
        << "";
    // A height that is not a whole positive number, such as "12px", "1.5", an empty field or "-5",
    // leaves the default of 121.
    QTest::newRow("height 12px") << banner + "|https://l.example/|12px|t" << png << true << true << true << 121
                                 << "https://l.example/"
                                 << "t";
    QTest::newRow("height 1.5") << banner + "|https://l.example/|1.5|t" << png << true << true << true << 121
                                << "https://l.example/"
                                << "t";
    QTest::newRow("height empty") << banner + "|https://l.example/||t" << png << true << true << true << 121
                                  << "https://l.example/"
                                  << "t";
    // "$40" is read as hexadecimal, so the label becomes 64 pixels high.
    QTest::newRow("height in hexadecimal")
        << banner + "|https://l.example/|$40|t" << png << true << true << true << 64 << "https://l.example/"
        << "t";
    QTest::newRow("negative height ignored")
        << banner + "|https://l.example/|-5|t" << png << true << true << true << 121 << "https://l.example/"
        << "t";
    // picture() sets no status; record() gives this row its 404 by matching the row's tag.
    QTest::newRow("banner 404") << banner + "|https://l.example/|150|t" << picture("nope", "text/html") << true << true
                                << false << 121 << ""
                                << "t";
    // A redirect, like an empty body below, leaves no picture but keeps height 150 and the link,
    // while a 404, a body that is no picture or one that is too big falls back to 121 and drops
    // the link.
    QTest::newRow("banner redirect is not followed")
        << banner + "|https://l.example/|150|t" << TestResponse::redirect("/elsewhere.png") << true << true << false
        << 150 << "https://l.example/"
        << "t";
    QTest::newRow("banner empty") << banner + "|https://l.example/|150|t" << picture("") << true << true << false << 150
                                  << "https://l.example/"
                                  << "t";
    QTest::newRow("banner is no picture")
        << banner + "|https://l.example/|150|t" << picture("<html>hi</html>") << true << true << false << 121 << ""
        << "t";
    // The body is a real PNG followed by as many zero bytes as the cap allows, so it is larger
    // than the cap.
    QTest::newRow("banner over 8 MiB") << banner + "|https://l.example/|150|t"
                                       << picture(pngBytes() + QByteArray(int(FetchRules::kMaxBannerBytes), '\0'))
                                       << true << true << false << 121 << ""
                                       << "t";
    // The label must never read a local path: a device such as /dev/zero would never end.
    QTest::newRow("picture from a local path is dropped")
        << QByteArray("|l|1|<b>x</b><img src=\"/dev/zero\">y") << png << true << false << false << 121 << ""
        << "<b>x</b>y";
    // 6000 x 6000 is 36,000,000 pixels, more than the decoder accepts, while 4000 x 400 is
    // 1,600,000 and is shown.
    QTest::newRow("banner of 6000 x 6000 pixels is refused")
        << banner + "|https://l.example/|150|t" << picture(pngBytes(QSize(6000, 6000))) << true << true << false << 121
        << ""
        << "t";
    QTest::newRow("banner of 4000 x 400 pixels is shown")
        << banner + "|https://l.example/|150|t" << picture(pngBytes(QSize(4000, 400))) << true << true << true << 150
        << "https://l.example/"
        << "t";
    // The failure answer is not shown as news: the page explains it (checked below).
    QTest::newRow("both clients fail") << QByteArray("ERROR") << png << true << false << false << 121 << ""
                                       << kFetchFailed;
    // An empty answer hides the tab and leaves the text label at its default.
    QTest::newRow("empty answer") << QByteArray("") << png << false << true << false << 121 << ""
                                  << "News and update content";
}

void TestWelcomeContent::record()
{
    QFETCH(QByteArray, answer);
    QFETCH(TestResponse, banner);
    QFETCH(bool, tabShown);
    QFETCH(bool, imageShown);
    QFETCH(bool, hasPicture);
    QFETCH(int, height);
    QFETCH(QString, imageLink);
    QFETCH(QString, text);

    if (QByteArray(QTest::currentDataTag()) == "banner 404")
        banner.status = 404;
    // The server's base URL is known only now, so the placeholder is filled in here.
    answer.replace("{base}", m_server->baseUrl().toLatin1());
    m_server->setRoute("/apps/quorble/welcome.php", {TestResponse::text(answer)});
    m_server->setRoute("/banner.png", {banner});

    const auto form = newForm();
    QTRY_VERIFY_WITH_TIMEOUT(welcomeFinished(*form), 10000);
    // value(0) returns an empty request when nothing was recorded, so the check fails instead of
    // reading past the list.
    QVERIFY(m_server->requests.value(0).target.endsWith("/apps/quorble/welcome.php?action=data&e="));
    auto *tabs = findNamed<QTabWidget>(*form, "MainTabControl");
    auto *image = findNamed<QLabel>(*form, "WelcomeImage");
    const int welcomeIndex = tabs->indexOf(findNamed<QWidget>(*form, "WelcomeTabItem"));
    QCOMPARE(tabs->isTabVisible(welcomeIndex), tabShown);
    // With the welcome tab shown it stays current at index 0; hidden, the window moves to index 1.
    QCOMPARE(tabs->currentIndex(), tabShown ? 0 : 1);
    QCOMPARE(!image->isHidden(), imageShown);
    QCOMPARE(!image->pixmap().isNull(), hasPicture);
    QCOMPARE(image->height(), height);
    QCOMPARE(bannerLinkOf(*form), imageLink);
    const QString shown = findNamed<QLabel>(*form, "WelcomeText")->text();
    if (text == kFetchFailed) {
        QVERIFY2(isFetchFailed(*form), qPrintable(shown));
    } else {
        QCOMPARE(shown, text);
        QVERIFY(!retryShown(*form));
    }
    QVERIFY(m_desktop->warnings.isEmpty() && m_desktop->errors.isEmpty());

    // A click on the banner opens its link once the banner has arrived, and does nothing before.
    form->show();
    // Waits until the window is on screen so the mouse click below reaches the label.
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    tabs->setCurrentIndex(welcomeIndex);
    if (imageShown && tabShown) {
        QTest::mouseClick(image, Qt::LeftButton);
        // An empty link means the click must open nothing at all.
        const QList<QUrl> expected = imageLink.isEmpty() ? QList<QUrl>{} : QList<QUrl>{QUrl(imageLink)};
        QCOMPARE(m_desktop->openedUrls, expected);
    }
}

void TestWelcomeContent::networkLinks_data()
{
    QTest::addColumn<QString>("link");
    QTest::addColumn<bool>("opens");
    // Web and mail addresses are handed to the desktop; a file URL or a bare path never is.
    QTest::newRow("web page") << "https://maker.example/news" << true;
    QTest::newRow("mail") << "mailto:news@maker.example" << true;
    QTest::newRow("local file") << "file:///etc/passwd" << false;
    QTest::newRow("program path") << "/usr/bin/xterm" << false;
}

void TestWelcomeContent::networkLinks()
{
    QFETCH(QString, link);
    QFETCH(bool, opens);
    // The record names the link but no banner, so the banner link stays empty until set below.
    const QByteArray href = link.toUtf8();
    m_server->setRoute("/apps/quorble/welcome.php",
                       {TestResponse::text("|" + href + "|121|<a href=\"" + href + "\">go</a>")});
    const auto form = newForm();
    QTRY_VERIFY_WITH_TIMEOUT(welcomeFinished(*form), 10000);
    QCOMPARE(bannerLinkOf(*form), QString());

    const QList<QUrl> expected = opens ? QList<QUrl>{QUrl(link)} : QList<QUrl>{};
    // The signal is emitted directly, so the result does not depend on where the anchor is drawn
    // in the label.
    emit findNamed<QLabel>(*form, "WelcomeText")->linkActivated(link);
    QCOMPARE(m_desktop->openedUrls, expected);

    // With a banner the record's link becomes the banner's; a click follows only network links.
    m_desktop->clear();
    m_server->setRoute("/apps/quorble/welcome.php",
                       {TestResponse::text(m_server->baseUrl().toUtf8() + "/banner.png|" + href + "|121|news")});
    m_server->setRoute("/banner.png", {picture(pngBytes())});
    const auto withBanner = newForm();
    QTRY_VERIFY_WITH_TIMEOUT(welcomeFinished(*withBanner), 10000);
    // The banner link is stored as given, even for a file or a path; only the click filters it.
    QCOMPARE(bannerLinkOf(*withBanner), link);
    withBanner->show();
    QVERIFY(QTest::qWaitForWindowExposed(withBanner.get()));
    QVERIFY(!findNamed<QLabel>(*withBanner, "WelcomeImage")->isHidden());
    QTest::mouseClick(findNamed<QLabel>(*withBanner, "WelcomeImage"), Qt::LeftButton);
    QCOMPARE(m_desktop->openedUrls, expected);
}

void TestWelcomeContent::failedFetchExplainsAndTriesAgain()
{
    // The server refuses connections at first: both clients fail.
    const quint16 port = m_server->serverPort();
    m_server->close();
    const auto form = newForm();
    QTRY_VERIFY_WITH_TIMEOUT(welcomeFinished(*form), 10000);
    auto *text = findNamed<QLabel>(*form, "WelcomeText");
    QVERIFY2(isFetchFailed(*form), qPrintable(text->text()));
    auto *tabs = findNamed<QTabWidget>(*form, "MainTabControl");
    QVERIFY(tabs->isTabVisible(0));
    // Refused connections never reach the server, so it records nothing.
    QVERIFY(m_server->requests.isEmpty());

    // The link behind "Try again" fetches again and is never handed to the desktop.
    auto *retry = findNamed<LinkLabel>(*form, "WelcomeRetryLink");
    QVERIFY(m_server->listen(QHostAddress::LocalHost, port));
    m_server->setRoute("/apps/quorble/welcome.php", {TestResponse::text("|https://maker.example/|121|Fresh news")});
    // The retry link starts a new fetch in the window and is never passed to the desktop to open.
    retry->press();
    QVERIFY(m_desktop->openedUrls.isEmpty());
    QTRY_VERIFY_WITH_TIMEOUT(welcomeFinished(*form), 10000);
    QCOMPARE(text->text(), QStringLiteral("Fresh news"));
    QVERIFY(!retryShown(*form));
    QVERIFY(m_server->requests.last().target.endsWith("/apps/quorble/welcome.php?action=data&e="));
    // After a retry the window still has a single loader.
    QCOMPARE(form->findChildren<WelcomeLoader *>().size(), 1);

    // A second failure explains again; an empty answer then hides the tab as at start.
    m_server->setRoute("/apps/quorble/welcome.php", {TestResponse::text("ERROR")});
    retry->press();
    QTRY_VERIFY_WITH_TIMEOUT(welcomeFinished(*form), 10000);
    QVERIFY(isFetchFailed(*form));
    // An empty answer after a failure hides the tab and selects index 1, the same as when the
    // window starts.
    m_server->setRoute("/apps/quorble/welcome.php", {TestResponse::text("")});
    retry->press();
    QTRY_VERIFY_WITH_TIMEOUT(welcomeFinished(*form), 10000);
    QVERIFY(!tabs->isTabVisible(0));
    QCOMPARE(tabs->currentIndex(), 1);
    QVERIFY(m_desktop->warnings.isEmpty() && m_desktop->errors.isEmpty());
}

QTEST_MAIN(TestWelcomeContent)
#include "tst_welcomecontent.moc"
