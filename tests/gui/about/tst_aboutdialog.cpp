/*
 * Drives the about dialog against a local HTTPS test server and a fake desktop. Each test gets a
 * fresh temporary folder, server, main window and dialog from init, and cleanup tears them down in
 * reverse order. The version label changes from its built-in value to the server's version answer
 * only once the dialog has been shown, so the checks compare it before and after exposure. Clicks
 * on links and buttons end up in the fake desktop's list of opened addresses rather than in a
 * browser, so each test can compare exactly what would have been opened.
 */
#include "core/program/ProgramContext.h"
#include "core/settings/WorkingFolder.h"
#include "FakeDesktop.h"
#include "gui/about/AboutDialog.h"
#include "gui/mainwindow/MainWindow.h"
#include "TestHttpsServer.h"

#include <memory>
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

class TestAboutDialog : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void versionLineAndLook();
    void links_data();
    void links();
    void resourcesKeepsTheDialogOpen();
    void centredOverTheMainWindowEachTime();
    void fitsTheScreen();

private:
    // A new temporary program folder for each test, so settings written by one test never reach
    // the next.
    std::unique_ptr<QTemporaryDir> m_dir;
    ProgramContext m_context;
    std::unique_ptr<FakeDesktop> m_desktop;
    std::unique_ptr<WorkingFolder> m_workingFolder;
    // Answers the main window's welcome request and the dialog's version request, so no test
    // reaches a real server.
    std::unique_ptr<TestHttpsServer> m_server;
    std::unique_ptr<MainWindow> m_form;
    std::unique_ptr<AboutDialog> m_about;
};

void TestAboutDialog::initTestCase()
{
    // Done once, before any test: proxy settings from the environment are cleared before any
    // request is sent to the local server.
    TestHttpsServer::clearProxyEnvironment();
}

void TestAboutDialog::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    m_desktop = std::make_unique<FakeDesktop>();
    // The main window asks for its Welcome content; answer it here rather than anywhere else.
    m_server = std::make_unique<TestHttpsServer>();
    m_server->setRoute("/apps/quorble/welcome.php", {TestResponse::text("Hello")});
    m_server->setRoute("/apps/quorble/version.php", {TestResponse::text("1.0.0.9")});
    // The program's paths point into the temporary folder, and its server address points at the
    // local test server, so both the window and the dialog send their requests there.
    m_context = ProgramContext::forExecutableDir(m_dir->path(), m_server->baseUrl());
    // The test server's certificate authority is added so that HTTPS connections to it can be
    // verified.
    m_context.fetchSettings.extraCaCertificates = TestHttpsServer::testAuthority();
    m_workingFolder = std::make_unique<WorkingFolder>(m_context.paths.settingsFile, m_context.paths.defaultWorkingDir);
    m_form = std::make_unique<MainWindow>(m_context, *m_desktop, *m_workingFolder);
    // The main window is the dialog's parent, so centring and screen checks are measured against
    // it.
    m_about = std::make_unique<AboutDialog>(m_context, *m_desktop, m_form.get());
}

void TestAboutDialog::cleanup()
{
    // Destroyed in reverse order of creation: the dialog before its parent window, and the window
    // before the working folder, server and desktop it was given.
    m_about.reset();
    m_form.reset();
    m_workingFolder.reset();
    m_server.reset();
    m_desktop.reset();
}

void TestAboutDialog::versionLineAndLook()
{
    auto *version = m_about->findChild<QLabel *>(QStringLiteral("VersionLabel"));
    QVERIFY(version);
    // Before the dialog is shown, the label holds the version built into the program.
    QCOMPARE(version->text(), QStringLiteral("Version: 1.0.0.0"));
    m_about->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_about.get()));
    QCOMPARE(version->text(), QStringLiteral("Version: 1.0.0.9"));
    // This is the fixed design size, and fitsTheScreen checks it again.
    QCOMPARE(m_about->size(), QSize(338, 531));
    QVERIFY(m_about->windowFlags().testFlag(Qt::FramelessWindowHint));
    auto *image = m_about->findChild<QLabel *>(QStringLiteral("Image1"));
    QVERIFY(image);
    QVERIFY(!image->pixmap().isNull());
    auto *title = m_about->findChild<QLabel *>(QStringLiteral("Label1"));
    QVERIFY(title);
    QCOMPARE(title->text(), QStringLiteral("Software Title: Quorble"));
    // Spelled right (earlier versions said "Desgined" and "comercial").
    const auto *maker = m_about->findChild<QLabel *>(QStringLiteral("TMSFMXHTMLText1"));
    const auto *icons = m_about->findChild<QLabel *>(QStringLiteral("TMSFMXHTMLText6"));
    QVERIFY(maker && icons);
    QCOMPARE(maker->text(), QStringLiteral("Designed and Developed by Fernwick Software"));
    QCOMPARE(icons->text(), QStringLiteral("Icons licensed for commercial-use free at:"));
}

void TestAboutDialog::links_data()
{
    QTest::addColumn<QString>("label");
    QTest::addColumn<QPoint>("position");
    // Each row names a link label and its place in the design layout; the last product row checks
    // that a shared handler still opens that label's own address.
    QTest::newRow("product 1") << "TMSFMXHTMLText2" << QPoint(16, 395);
    QTest::newRow("product 2") << "TMSFMXHTMLText3" << QPoint(16, 412);
    QTest::newRow("product 3") << "TMSFMXHTMLText4" << QPoint(16, 429);
    QTest::newRow("product 4 shares the handler of product 3") << "TMSFMXHTMLText8" << QPoint(16, 446);
    QTest::newRow("home page") << "TMSFMXHTMLText5" << QPoint(127, 489);
    QTest::newRow("icon site") << "TMSFMXHTMLText7" << QPoint(176, 422);
}

void TestAboutDialog::links()
{
    QFETCH(QString, label);
    QFETCH(QPoint, position);
    m_about->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_about.get()));
    auto *link = m_about->findChild<QLabel *>(label);
    QVERIFY(link);
    QCOMPARE(link->pos(), position);
    // The address is read from the label's own anchor markup, so the test keeps no copy of the
    // addresses, and a label without an href fails at the next check.
    const QString href = QRegularExpression(QStringLiteral("href=\"([^\"]+)\"")).match(link->text()).captured(1);
    QVERIFY(!href.isEmpty());

    // A real click on the anchor opens this label's own address and leaves the dialog open.
    QTest::mouseClick(link, Qt::LeftButton, {}, QPoint(4, link->height() / 2));
    QCOMPARE(m_desktop->openedUrls, QList<QUrl>{QUrl(href)});
    QVERIFY(m_about->isVisible());
}

void TestAboutDialog::resourcesKeepsTheDialogOpen()
{
    m_about->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_about.get()));
    auto *resources = m_about->findChild<QPushButton *>(QStringLiteral("Button1"));
    auto *close = m_about->findChild<QPushButton *>(QStringLiteral("Button2"));
    QVERIFY(resources && close);
    QTest::mouseClick(resources, Qt::LeftButton);
    // Resources opens the server's resources page and, unlike Close, leaves the dialog open.
    QCOMPARE(m_desktop->openedUrls, QList<QUrl>{QUrl(m_server->baseUrl() + "/resources.php")});
    QVERIFY(m_about->isVisible());
    QTest::mouseClick(close, Qt::LeftButton);
    QVERIFY(!m_about->isVisible());
}

void TestAboutDialog::centredOverTheMainWindowEachTime()
{
    m_form->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_form.get()));
    // Two different window positions show that the dialog is centred again on each show and does
    // not keep its first place.
    for (const QPoint &at : {QPoint(100, 50), QPoint(260, 140)}) {
        m_form->move(at);
        QTRY_COMPARE(m_form->frameGeometry().topLeft(), at);
        m_about->show();
        const QRect m = m_form->frameGeometry();
        const QRect a = m_about->frameGeometry();
        // Integer halves of both frames. For example, an 800 x 600 frame at (100, 50) with a 338 x
        // 531 dialog gives x = 400 - 169 + 100 = 331 and y = 300 - 265 + 50 = 85.
        const QPoint centred(m.width() / 2 - a.width() / 2 + m.left(), m.height() / 2 - a.height() / 2 + m.top());
        QCOMPARE(a.topLeft(), centred);
        m_about->close();
    }
}

void TestAboutDialog::fitsTheScreen()
{
    // Also run on a screen smaller than the dialog (tst_aboutdialog_2x: 1400 x 1000 at twice the scale).
    m_form->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_form.get()));
    m_about->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_about.get()));
    // The screen's available area excludes panels, so "fits" means clear of them as well.
    const QRect free = m_about->screen()->availableGeometry();
    QVERIFY2(free.contains(m_about->frameGeometry()), qPrintable(QStringLiteral("%1,%2 %3x%4")
                                                                     .arg(m_about->x())
                                                                     .arg(m_about->y())
                                                                     .arg(m_about->width())
                                                                     .arg(m_about->height())));
    const QSize design(338, 531);
    auto *scroll = m_about->findChild<QScrollArea *>();
    QVERIFY(scroll);
    // On a large enough screen the dialog is exactly the design size; otherwise only the scrolled
    // card keeps it.
    if (free.width() >= design.width() && free.height() >= design.height()) {
        // Where it fits it is as designed, with nothing to scroll.
        QCOMPARE(m_about->size(), design);
        QVERIFY(!scroll->verticalScrollBar()->isVisible());
        QVERIFY(!scroll->horizontalScrollBar()->isVisible());
    } else {
        // The card keeps its size and scrolls up and down only.
        QCOMPARE(scroll->widget()->size(), design);
        QVERIFY(!scroll->horizontalScrollBar()->isVisible());
    }
    // Every stop Tab reaches is shown whole in the dialog, the first ("Close") included.
    QSet<QWidget *> seen;
    // Ten Tab presses against eight stops make the focus wrap around, so the stops reached again
    // after the wrap are checked too.
    for (int i = 0; i < 10; ++i) {
        QWidget *focus = QApplication::focusWidget();
        QVERIFY(focus);
        const QRect shown(focus->mapTo(m_about.get(), QPoint(0, 0)), focus->size());
        QVERIFY2(m_about->rect().contains(shown), qPrintable(focus->objectName()));
        seen.insert(focus);
        QTest::keyClick(focus, Qt::Key_Tab);
    }
    // Distinct widgets only, so revisits after the wrap are not counted twice.
    QCOMPARE(seen.size(), 8); // six links and two buttons
}

QTEST_MAIN(TestAboutDialog)
#include "tst_aboutdialog.moc"
