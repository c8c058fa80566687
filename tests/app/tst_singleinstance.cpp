#include "ClosedPort.h"
#include "FakeDesktop.h"
#include "SingleInstance.h"
#include "TestFiles.h"

#include <QFile>
#include <QFileInfo>
#include <QLocalServer>
#include <QLockFile>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

#include <future>

class TestSingleInstance : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void secondCopyHandsOver();
    void silentOwnerMeansBusy_data();
    void silentOwnerMeansBusy();
    void ownerlessLockDoesNotBlock();
    void otherFolderIsIndependent();
    void crashedCopyDoesNotBlock();
    void secondProgramEndsAndFirstRuns();

private:
    // A copy of the program in the test's folder, so its files are the folder's.
    QString copyProgram();
    void startProgram(QProcess &process, const QString &program);

    std::unique_ptr<QTemporaryDir> m_dir;
};

void TestSingleInstance::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

void TestSingleInstance::secondCopyHandsOver()
{
    SingleInstance first(m_dir->path());
    QCOMPARE(first.claim(), SingleInstance::Claim::First);
    QVERIFY(QFile::exists(m_dir->filePath(QStringLiteral("quorble.lock"))));
    QWidget window;
    window.showMinimized();
    first.bringForwardOnRequest(&window);
    QSignalSpy requests(&first, &SingleInstance::activationRequested);

    // The second copy waits for an answer, which this thread's event loop gives.
    auto second = std::async(std::launch::async, [this] {
        SingleInstance copy(m_dir->path());
        return copy.claim(10000);
    });
    QTRY_VERIFY_WITH_TIMEOUT(second.wait_for(std::chrono::seconds(0)) == std::future_status::ready, 15000);
    QCOMPARE(second.get(), SingleInstance::Claim::HandedOver);
    QCOMPARE(requests.size(), 1);
    QTRY_VERIFY(!window.isMinimized());
    QVERIFY(window.isVisible());
}

void TestSingleInstance::silentOwnerMeansBusy_data()
{
    QTest::addColumn<bool>("listening");
    QTest::newRow("owner listens but never answers") << true;
    QTest::newRow("owner does not listen") << false;
}

// The lock is held by a live process that does not answer: the user is told, and nothing opens.
void TestSingleInstance::silentOwnerMeansBusy()
{
    QFETCH(bool, listening);
    QLockFile held(m_dir->filePath(QStringLiteral("quorble.lock")));
    QVERIFY(held.tryLock(0));
    SingleInstance copy(m_dir->path());
    QLocalServer silent;
    if (listening) {
        QLocalServer::removeServer(copy.serverName());
        QVERIFY(silent.listen(copy.serverName()));
    }
    FakeDesktop desktop;
    QVERIFY(!copy.claimOrTell(desktop, 300));
    QCOMPARE(copy.exitCode(), 1);
    QCOMPARE(desktop.warnings.size(), 1);
    QVERIFY2(desktop.warnings.first().startsWith(QStringLiteral("Quorble is already running")),
             qPrintable(desktop.warnings.first()));
    QVERIFY(desktop.warnings.first().contains(m_dir->path()));
}

// A lock file that names no owner (its copy died while creating it) and nobody answering.
void TestSingleInstance::ownerlessLockDoesNotBlock()
{
    writeBytes(m_dir->filePath(QStringLiteral("quorble.lock")), QByteArray());
    SingleInstance copy(m_dir->path());
    QCOMPARE(copy.claim(300), SingleInstance::Claim::First);
}

void TestSingleInstance::otherFolderIsIndependent()
{
    QTemporaryDir other;
    SingleInstance first(m_dir->path());
    SingleInstance second(other.path());
    QCOMPARE(first.claim(), SingleInstance::Claim::First);
    QCOMPARE(second.claim(), SingleInstance::Claim::First);
    QVERIFY(first.serverName() != second.serverName());
}

QString TestSingleInstance::copyProgram()
{
    const QString program = m_dir->filePath(QStringLiteral("quorble"));
    if (!QFile::copy(QStringLiteral(QUORBLE_EXECUTABLE), program))
        return {};
    return program;
}

void TestSingleInstance::startProgram(QProcess &process, const QString &program)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    // The program asks its maker's server for news; send that to a closed local port instead.
    const QString proxy = QStringLiteral("http://127.0.0.1:%1").arg(closedLocalPort());
    for (const char *name : {"http_proxy", "https_proxy", "HTTPS_PROXY", "ALL_PROXY", "all_proxy"})
        env.insert(QString::fromLatin1(name), proxy);
    env.remove(QStringLiteral("no_proxy"));
    env.remove(QStringLiteral("NO_PROXY"));
    process.setProcessEnvironment(env);
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.start(program, {});
    QVERIFY2(process.waitForStarted(), qPrintable(process.errorString()));
}

void TestSingleInstance::crashedCopyDoesNotBlock()
{
    const QString program = copyProgram();
    QVERIFY(!program.isEmpty());
    QProcess crashed;
    startProgram(crashed, program);
    // Killed once the lock names its owner, as a crash of a running copy leaves it.
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(m_dir->filePath(QStringLiteral("quorble.lock"))).size() > 0, 20000);
    crashed.kill();
    QVERIFY(crashed.waitForFinished());
    QVERIFY(QFile::exists(m_dir->filePath(QStringLiteral("quorble.lock"))));

    SingleInstance next(m_dir->path());
    QCOMPARE(next.claim(1000), SingleInstance::Claim::First);
}

void TestSingleInstance::secondProgramEndsAndFirstRuns()
{
    const QString program = copyProgram();
    QVERIFY(!program.isEmpty());
    QProcess first;
    startProgram(first, program);
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(m_dir->filePath(QStringLiteral("quorble.lock"))), 20000);

    QProcess second;
    startProgram(second, program);
    QVERIFY(second.waitForFinished(20000));
    QCOMPARE(second.exitStatus(), QProcess::NormalExit);
    QCOMPARE(second.exitCode(), 0);
    QCOMPARE(first.state(), QProcess::Running);
    // The second start wrote nothing: no settings file appears.
    QVERIFY(!QFile::exists(m_dir->filePath(QStringLiteral("quorble.ini"))));

    first.kill();
    QVERIFY(first.waitForFinished());
}

QTEST_MAIN(TestSingleInstance)
#include "tst_singleinstance.moc"
