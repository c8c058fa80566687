// The program's own start shows the window before it makes the Code Generator tab's controls: they
// and the settings file follow the first paint, and nothing can reach the tab before they are there.
#include "app/AppWindows.h"
#include "ClosedPort.h"
#include "core/program/ProgramContext.h"
#include "FakeDesktop.h"
#include "FindChild.h"
#include "gui/mainwindow/MainWindow.h"
#include "TestFiles.h"

#include <QApplication>
#include <QLineEdit>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

class TestFirstPaint : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void controlsFollowTheFirstPaint();
    void earlyUseMakesTheTabFirst_data();
    void earlyUseMakesTheTabFirst();

private:
    QLineEdit *messageEdit() const
    {
        return m_windows->mainWindow().findChild<QLineEdit *>(QStringLiteral("MessageEdit"));
    }

    std::unique_ptr<QTemporaryDir> m_dir;
    ProgramContext m_context;
    std::unique_ptr<FakeDesktop> m_desktop;
    std::unique_ptr<AppWindows> m_windows;
};

void TestFirstPaint::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    m_context =
        ProgramContext::forExecutableDir(m_dir->path(), QStringLiteral("http://127.0.0.1:%1").arg(closedLocalPort()));
    m_desktop = std::make_unique<FakeDesktop>();
    writeBytes(m_context.paths.settingsFile, "[SETTINGS]\r\nMessageEdit=Saved before\r\n");
    m_windows = std::make_unique<AppWindows>(m_context, *m_desktop, MainWindow::Build::CodeGeneratorAfterFirstPaint);
}

void TestFirstPaint::cleanup()
{
    m_windows.reset();
    m_desktop.reset();
    m_dir.reset();
}

void TestFirstPaint::controlsFollowTheFirstPaint()
{
    MainWindow &main = m_windows->mainWindow();
    QVERIFY(!messageEdit());
    QCOMPARE(findNamed<QTabWidget>(main, "MainTabControl")->count(), 2);

    main.show();
    QVERIFY(QTest::qWaitForWindowExposed(&main));
    QTRY_VERIFY(messageEdit());
    QCOMPARE(messageEdit()->text(), QStringLiteral("Saved before"));
    // Made while the Welcome tab shows; the Code Generator tab shows them when chosen.
    auto *tabs = findNamed<QTabWidget>(main, "MainTabControl");
    QCOMPARE(tabs->currentIndex(), 0);
    tabs->setCurrentIndex(1);
    QTRY_VERIFY(messageEdit()->isVisible());
    QVERIFY(m_desktop->errors.isEmpty());
}

void TestFirstPaint::earlyUseMakesTheTabFirst_data()
{
    QTest::addColumn<QString>("use");
    QTest::newRow("a message chosen") << "message";
    QTest::newRow("the window closed") << "close";
}

void TestFirstPaint::earlyUseMakesTheTabFirst()
{
    QFETCH(QString, use);
    MainWindow &main = m_windows->mainWindow();
    QVERIFY(!messageEdit());
    if (use == QLatin1String("message")) {
        main.setMessage(QStringLiteral("Chosen"));
        QVERIFY(messageEdit());
        QCOMPARE(messageEdit()->text(), QStringLiteral("Chosen"));
    } else {
        QVERIFY(main.close());
        QVERIFY(messageEdit());
        // The settings were read before they were written back: nothing of the file was lost.
        QVERIFY(readBytes(m_context.paths.settingsFile).contains("MessageEdit=Saved before"));
    }
}

QTEST_MAIN(TestFirstPaint)
#include "tst_firstpaint.moc"
