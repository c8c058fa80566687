/*
 * Drives the main window's version check against a local HTTPS test server and checks the update
 * notice it leads to. init builds a fresh temporary folder, fake desktop, server and context for
 * each test, then a notice and a window that newForm wires together. The window's versionChecked
 * signal stores what was read in m_checked, which starts at kPending, so a test waits until that
 * value changes. The notice's quitApplication is swapped for a counter, so a test can see a quit
 * without ending the run. cleanup destroys the notice and the window before the folder, server and
 * desktop they were built on.
 */
#include "core/program/ProgramContext.h"
#include "core/settings/WorkingFolder.h"
#include "FakeDesktop.h"
#include "FindChild.h"
#include "gui/mainwindow/MainWindow.h"
#include "gui/online/UpdateNotice.h"
#include "TestHttpsServer.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <memory>

class TestVersionCheck : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void published_data();
    void published();
    void linkOpensDownloadPageAndEnds();
    void closeOnlyCloses();
    void noNoticeForAClosedWindow();
    void closingWhileTheCheckWaits();

private:
    void newForm();
    void showFormAndAwaitCheck();

    std::unique_ptr<QTemporaryDir> m_dir;
    ProgramContext m_context;
    std::unique_ptr<FakeDesktop> m_desktop;
    std::unique_ptr<WorkingFolder> m_workingFolder;
    QString m_checked; // what the last check read, or kPending
    std::unique_ptr<TestHttpsServer> m_server;
    std::unique_ptr<MainWindow> m_form;
    std::unique_ptr<UpdateNotice> m_notice;
    int m_quits = 0;
};

namespace {
// None of the answers in the data rows reads like this, so it can only mean that no check has
// reported yet.
const QString kPending = QStringLiteral("<pending>");
}

void TestVersionCheck::initTestCase()
{
    // Done once for the whole run, before any test server starts.
    TestHttpsServer::clearProxyEnvironment();
}

void TestVersionCheck::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    m_desktop = std::make_unique<FakeDesktop>();
    m_server = std::make_unique<TestHttpsServer>();
    // The context puts the settings file and the default working folder under the temporary folder
    // and sends every request to the test server.
    m_context = ProgramContext::forExecutableDir(m_dir->path(), m_server->baseUrl());
    m_context.fetchSettings = TestHttpsServer::clientSettings(2000);
    m_workingFolder = std::make_unique<WorkingFolder>(m_context.paths.settingsFile, m_context.paths.defaultWorkingDir);
    // The window also asks for the welcome page, and this route gives that request an answer.
    m_server->setRoute("/apps/quorble/welcome.php", {TestResponse::text("Hello")});
    m_notice = std::make_unique<UpdateNotice>(m_context, *m_desktop);
    newForm();
    m_quits = 0;
    // Set after newForm, and reset to zero, so every test starts with no quit counted.
    m_notice->quitApplication = [this] { ++m_quits; };
}

// A main window on m_context, wired to the notice as the program wires them.
void TestVersionCheck::newForm()
{
    m_form = std::make_unique<MainWindow>(m_context, *m_desktop, *m_workingFolder);
    // This connection is the only way the notice is shown, so a window without it never shows one.
    connect(m_form.get(), &MainWindow::newerVersionFound, m_notice.get(), &UpdateNotice::showAvailable);
    m_checked = kPending;
    connect(m_form.get(), &MainWindow::versionChecked, this, [this](const QString &v) { m_checked = v; });
}

void TestVersionCheck::cleanup()
{
    // The notice and the window go first because they hold references to the folder, the server
    // and the desktop.
    m_notice.reset();
    m_form.reset();
    m_workingFolder.reset();
    m_server.reset();
    m_desktop.reset();
}

void TestVersionCheck::showFormAndAwaitCheck()
{
    m_form->show();
    // Ten seconds is an upper bound; the wait ends as soon as versionChecked arrives.
    QTRY_VERIFY_WITH_TIMEOUT(m_checked != kPending, 10000);
}

void TestVersionCheck::published_data()
{
    QTest::addColumn<TestResponse>("answer");
    QTest::addColumn<QString>("checked");
    QTest::addColumn<bool>("notice");
    QTest::newRow("1.0.1.0 is newer") << TestResponse::text("1.0.1.0") << "1.0.1.0" << true;
    QTest::newRow("same version") << TestResponse::text("1.0.0.9") << "1.0.0.9" << false;
    QTest::newRow("1.1 counts as 11") << TestResponse::text("1.1") << "1.1" << false;
    QTest::newRow("2.0.0.0") << TestResponse::text("2.0.0.0") << "2.0.0.0" << true;
    QTest::newRow("1.0.0.10 is cut to 1.0.0.1") << TestResponse::text("1.0.0.10") << "1.0.0.1" << false;
    QTest::newRow("blanks and line break trimmed") << TestResponse::text("  1.0.1.0\r\n") << "1.0.1.0" << true;
    QTest::newRow("hexadecimal by the standard parse") << TestResponse::text("$FFFF") << "$FFFF" << true;
    QTest::newRow("ERROR") << TestResponse::text("ERROR") << "ERROR" << false;
    QTest::newRow("empty") << TestResponse::text("") << "" << false;
    // The body of a 404 page is still read and cut the same way, leaving "<!DOCTY", which leads to
    // no notice.
    QTest::newRow("error page") << TestResponse::text("<!DOCTYPE html><title>404</title>", 404) << "<!DOCTY" << false;
    QTest::newRow("unreachable") << TestResponse::text("ERROR", 500) << "ERROR" << false;
}

void TestVersionCheck::published()
{
    QFETCH(TestResponse, answer);
    QFETCH(QString, checked);
    QFETCH(bool, notice);
    m_server->setRoute("/apps/quorble/version.php", {answer});

    showFormAndAwaitCheck();
    QCOMPARE(m_checked, checked);
    QCOMPARE(m_notice->isVisible(), notice);
    // The welcome request runs alongside, so the version request need not be the last one.
    QVERIFY(std::any_of(m_server->requests.cbegin(), m_server->requests.cend(),
                        [](const auto &r) { return r.target.startsWith("/apps/quorble/version.php?v="); }));
    if (notice) {
        // A modal notice blocks the window until it is closed.
        QVERIFY(m_notice->isModal());
        auto *installed = m_notice->findChild<QLabel *>(QStringLiteral("InstalledLabel"));
        auto *available = m_notice->findChild<QLabel *>(QStringLiteral("AvailableLabel"));
        QVERIFY(installed && available);
        QCOMPARE(installed->text(), QStringLiteral("Installed Version: 1.0.0.9"));
        QCOMPARE(available->text(), QStringLiteral("Available Version: ") + checked);
    }
    // A check on its own never opens an address, warns or quits, whatever it reads.
    QVERIFY(m_desktop->openedUrls.isEmpty());
    QVERIFY(m_desktop->warnings.isEmpty() && m_desktop->errors.isEmpty());
    QCOMPARE(m_quits, 0);
}

void TestVersionCheck::linkOpensDownloadPageAndEnds()
{
    m_server->setRoute("/apps/quorble/version.php", {TestResponse::text("1.0.1.0")});
    showFormAndAwaitCheck();
    QVERIFY(m_notice->isVisible());
    auto *link = m_notice->findChild<QLabel *>(QStringLiteral("LinkLabel"));
    QVERIFY(link);
    // Far from the caption's words: the whole label is the link.
    QTest::mouseClick(link, Qt::LeftButton, {}, QPoint(link->width() - 5, 5));
    // The download address is built from the server's base URL and the installed version; the aid
    // and email values are empty in this context.
    QCOMPARE(m_desktop->openedUrls,
             QList<QUrl>{QUrl(m_server->baseUrl() + "/apps/quorble/download.php?aid=&installed=1.0.0.9&email=")});
    QCOMPARE(m_quits, 1);
}

void TestVersionCheck::closeOnlyCloses()
{
    m_server->setRoute("/apps/quorble/version.php", {TestResponse::text("1.0.1.0")});
    showFormAndAwaitCheck();
    QVERIFY(m_notice->isVisible());
    // The notice's button named "Button1" closes it without opening the download page.
    auto *close = m_notice->findChild<QPushButton *>(QStringLiteral("Button1"));
    QVERIFY(close);
    QTest::mouseClick(close, Qt::LeftButton);
    QVERIFY(!m_notice->isVisible());
    QVERIFY(m_form->isVisible());
    QVERIFY(m_desktop->openedUrls.isEmpty());
    QCOMPARE(m_quits, 0);
}

void TestVersionCheck::noNoticeForAClosedWindow()
{
    m_server->setRoute("/apps/quorble/version.php", {TestResponse::text("2.0.0.0")});
    m_form->show();
    // The check still runs and reports its answer, but a hidden window must not raise a notice.
    m_form->hide(); // closed before the answer arrives
    QTRY_VERIFY_WITH_TIMEOUT(m_checked != kPending, 10000);
    QCOMPARE(m_checked, QStringLiteral("2.0.0.0"));
    QVERIFY(!m_notice->isVisible());
}

void TestVersionCheck::closingWhileTheCheckWaits()
{
    // Real time-outs: the second client is still waiting when the window goes.
    m_context.fetchSettings = FetchSettings();
    m_context.fetchSettings.extraCaCertificates = TestHttpsServer::testAuthority();
    // The window reads the context when it is built, so it is built again to pick up the changed
    // fetch settings; newForm also resets m_checked to kPending.
    newForm();
    // The version route answers "ERROR" first and then never answers, so the second client is left
    // waiting.
    m_server->setRoute("/apps/quorble/version.php", {TestResponse::text("ERROR"), TestResponse::never()});
    m_form->show();
    // The window stays usable while the second client waits for the silent server.
    QTRY_VERIFY_WITH_TIMEOUT(m_server->requests.size() >= 3, 10000);
    // Typing still works here because the waiting request does not block the event loop.
    findNamed<QPlainTextEdit>(*m_form, "EmbedMemo")->setPlainText(QStringLiteral("typed while waiting"));
    // The check has not reported yet, because the second client is still waiting.
    QCOMPARE(m_checked, kPending);
    m_form.reset();
    // Runs any events that are still queued after the window is destroyed, so a late notice or
    // report would show up before the checks below.
    QCoreApplication::processEvents();
    QVERIFY(!m_notice->isVisible());
    QCOMPARE(m_checked, kPending);
}

QTEST_MAIN(TestVersionCheck)
#include "tst_versioncheck.moc"
