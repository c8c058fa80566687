#include "app/AppWindows.h"
#include "core/program/ProgramContext.h"
#include "FakeDesktop.h"
#include "FindChild.h"
#include "gui/mainwindow/MainWindow.h"
#include "gui/online/UpdateNotice.h"
#include "gui/online/WholeLabelLink.h"

#include <QApplication>
#include <QFile>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

// The download link of the update notice, as main() wires it, ends the program.
class TestUpdateQuit : public QObject
{
    Q_OBJECT

private slots:
    void downloadLinkEndsTheProgram_data();
    void downloadLinkEndsTheProgram();
};

void TestUpdateQuit::downloadLinkEndsTheProgram_data()
{
    QTest::addColumn<QString>("code");
    QTest::newRow("empty memo") << "";
    // Code in the memo is what made the close question appear, and its Yes kept the program running.
    QTest::newRow("code in the memo") << "<script src=\"x.js\"></script>";
}

void TestUpdateQuit::downloadLinkEndsTheProgram()
{
    QFETCH(QString, code);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const ProgramContext context = ProgramContext::forExecutableDir(dir.path(), QStringLiteral("http://127.0.0.1:9"));
    FakeDesktop desktop;
    desktop.confirmAnswers = {true, true, true};
    AppWindows windows(context, desktop);
    MainWindow &main = windows.mainWindow();
    findNamed<QPlainTextEdit>(main, "EmbedMemo")->setPlainText(code);
    main.show();
    QVERIFY(QTest::qWaitForWindowExposed(&main));

    QSignalSpy aboutToQuit(qApp, &QCoreApplication::aboutToQuit);
    auto *link = findNamed<WholeLabelLink>(windows.versionNotice(), "LinkLabel");
    QTimer::singleShot(0, link, [link] { emit link->activated(); });
    // Only a guard for a broken build: the loop is expected to end at once.
    QTimer guard;
    guard.setSingleShot(true);
    connect(&guard, &QTimer::timeout, qApp, [] { QCoreApplication::exit(1); });
    guard.start(20000);
    const int exitCode = QCoreApplication::exec();

    QCOMPARE(exitCode, 0);
    QCOMPARE(aboutToQuit.size(), 1);
    QCOMPARE(desktop.confirmations, QStringList());
    QCOMPARE(desktop.openedUrls.size(), 1);
    QVERIFY(!main.isVisible());
    // Closed as a normal close would be: the settings were written.
    QVERIFY(QFile::exists(context.paths.settingsFile));
}

QTEST_MAIN(TestUpdateQuit)
#include "tst_updatequit.moc"
