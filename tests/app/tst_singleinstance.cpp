/*
 * Checks that only one copy of the program runs per folder, through SingleInstance in this process
 * and through copies of the real program started with QProcess. Each test gets a fresh temporary
 * folder from init(), and the lock file and settings file are looked for there. Helpers make odd
 * things where the lock file goes, point the temporary folder somewhere private, and tell sockets
 * and small regular files apart with lstat. A second claim is made on a worker thread while this
 * thread's event loop lets the first copy answer it.
 */
#include "app/SingleInstance.h"
#include "ClosedPort.h"
#include "FakeDesktop.h"
#include "TestFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocalServer>
#include <QLockFile>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

#include <QLocalSocket>

#include <csignal>
#include <future>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// What may stand in the lock file's place before a start, made at `path`.
bool putInTheWay(const QString &kind, const QString &path)
{
    // Makes the thing named by `kind` at `path` and reports whether that worked; an unknown kind
    // returns false, so the calling QVERIFY fails instead of testing nothing.
    const QByteArray native = QFile::encodeName(path);
    // "nothing" leaves the place empty, the plain start.
    if (kind == "nothing")
        return true;
    if (kind == "FIFO")
        return ::mkfifo(native.constData(), 0600) == 0;
    if (kind == "link to /dev/zero")
        return QFile::link(QStringLiteral("/dev/zero"), path);
    // The link names its own path, so following it never reaches a file.
    if (kind == "link to itself")
        return ::symlink(native.constData(), native.constData()) == 0;
    if (kind == "empty folder")
        return QDir().mkdir(path);
    // Unlike an empty folder, this one cannot be removed without losing keep.txt, which is why the
    // lock may not take its place.
    if (kind == "folder with a file") {
        if (!QDir().mkdir(path))
            return false;
        QFile file(path + QStringLiteral("/keep.txt"));
        return file.open(QIODevice::WriteOnly) && file.write("keep") == 4;
    }
    // Both names share the same bytes; the test checks afterwards that the `.other` name still
    // reads "other".
    if (kind == "hard link to another file") {
        QFile other(path + QStringLiteral(".other"));
        return other.open(QIODevice::WriteOnly) && other.write("other") == 5 && other.link(path);
    }
    // resize sets the length to 200,000,000 bytes without writing them, so a reader of the whole
    // file would take long.
    if (kind == "200 MB file") {
        QFile file(path);
        return file.open(QIODevice::WriteOnly) && file.resize(200'000'000);
    }
    return false;
}

// Points the temporary folder at `tmp` and hides $XDG_RUNTIME_DIR while it lives, so the socket's
// folder is the test's own.
class PrivateTempFolder
{
public:
    // qgetenv gives a null array for an unset variable, which the destructor uses to tell "unset"
    // from "set to empty".
    explicit PrivateTempFolder(const QString &tmp)
        : m_tmp(qgetenv("TMPDIR"))
        , m_runtime(qgetenv("XDG_RUNTIME_DIR"))
    {
        QDir().mkpath(tmp);
        qputenv("TMPDIR", QFile::encodeName(tmp));
        // Without XDG_RUNTIME_DIR the socket's folder must be made inside TMPDIR, which is now
        // inside the test's folder.
        qunsetenv("XDG_RUNTIME_DIR");
    }
    // Restores both variables as they were, unsetting any that were unset, so later tests see the
    // same environment.
    ~PrivateTempFolder()
    {
        m_tmp.isNull() ? qunsetenv("TMPDIR") : qputenv("TMPDIR", m_tmp);
        m_runtime.isNull() ? qunsetenv("XDG_RUNTIME_DIR") : qputenv("XDG_RUNTIME_DIR", m_runtime);
    }
    // Copies are deleted so the old values are restored once only.
    PrivateTempFolder(const PrivateTempFolder &) = delete;
    PrivateTempFolder &operator=(const PrivateTempFolder &) = delete;

private:
    QByteArray m_tmp;
    QByteArray m_runtime;
};

// lstat does not follow links, so a link to a socket does not count as one.
bool isSocket(const QString &path)
{
    struct stat st = {};
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0 && S_ISSOCK(st.st_mode);
}

// The size range 1 to 63 holds a process id and a newline, as the lock's owner writes it, and
// rules out empty or huge files; lstat keeps links out.
bool isSmallRegularFile(const QString &path)
{
    struct stat st = {};
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0 && S_ISREG(st.st_mode) && st.st_size > 0 &&
           st.st_size < 64;
}

} // namespace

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
    void lockInTheWay_data();
    void lockInTheWay();
    void socketFolder_data();
    void socketFolder();
    void serverStaysReachable_data();
    void serverStaysReachable();
    void programEndsCleanly_data();
    void programEndsCleanly();

private:
    // A copy of the program in the test's folder, so its files are the folder's.
    QString copyProgram();
    void startProgram(QProcess &process, const QString &program);

    // Replaced before each test, which removes the previous test's folder and everything in it.
    std::unique_ptr<QTemporaryDir> m_dir;
};

// Runs before every test function, so no test sees another's lock, socket or settings.
void TestSingleInstance::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

void TestSingleInstance::secondCopyHandsOver()
{
    // The default claim() is used here; later tests pass a timeout in milliseconds.
    SingleInstance first(m_dir->path());
    QCOMPARE(first.claim(), SingleInstance::Claim::First);
    QVERIFY(QFile::exists(m_dir->filePath(QStringLiteral("quorble.lock"))));
    QWidget window;
    // Starting minimized lets the test see that the hand-over really brought the window back.
    window.showMinimized();
    first.bringForwardOnRequest(&window);
    QSignalSpy requests(&first, &SingleInstance::activationRequested);

    // The second copy waits for an answer, which this thread's event loop gives.
    auto second = std::async(std::launch::async, [this] {
        SingleInstance copy(m_dir->path());
        return copy.claim(10000);
    });
    // QTRY_VERIFY runs this thread's event loop while it waits, which is what lets `first` accept
    // and answer; the 15 s limit is longer than the copy's own 10 s claim.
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
    // Covers an owner with a server that accepts but never replies, and an owner with no server at
    // all.
    QFETCH(bool, listening);
    // The lock is held by this live process, so it is not stale and cannot be taken over.
    QLockFile held(m_dir->filePath(QStringLiteral("quorble.lock")));
    QVERIFY(held.tryLock(0));
    SingleInstance copy(m_dir->path());
    QLocalServer silent;
    if (listening) {
        // Clears any socket file left under that name, so listen() does not fail.
        QLocalServer::removeServer(copy.serverName());
        QVERIFY(silent.listen(copy.serverName()));
    }
    FakeDesktop desktop;
    // With 300 ms to answer and no answer, claimOrTell returns false, sets exit code 1 and warns
    // once, naming the folder.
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
    // An empty lock file names no process, so nothing can show that its owner is alive.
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
    // Both claim First in one process, which only works because each folder gets its own server
    // name.
    QVERIFY(first.serverName() != second.serverName());
}

// Returns an empty string when the copy fails, which callers check before starting it.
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
    // offscreen lets the program start without a display.
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    // The program asks its maker's server for news; send that to a closed local port instead.
    const QString proxy = QStringLiteral("http://127.0.0.1:%1").arg(closedLocalPort());
    for (const char *name : {"http_proxy", "https_proxy", "HTTPS_PROXY", "ALL_PROXY", "all_proxy"})
        env.insert(QString::fromLatin1(name), proxy);
    // With no_proxy gone, no host is exempt from the proxy, so every request meets the closed port
    // and fails at once.
    env.remove(QStringLiteral("no_proxy"));
    env.remove(QStringLiteral("NO_PROXY"));
    process.setProcessEnvironment(env);
    // The child's errors appear in the test's output.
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
    // kill() ends the process without any cleanup, so the lock file stays with a dead process's id
    // in it.
    crashed.kill();
    QVERIFY(crashed.waitForFinished());
    QVERIFY(QFile::exists(m_dir->filePath(QStringLiteral("quorble.lock"))));

    SingleInstance next(m_dir->path());
    // The lock names a process that no longer exists, so a claim must succeed within one second.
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
    // Exit code 0: a hand-over ends the second start normally while the first keeps running.
    QVERIFY(second.waitForFinished(20000));
    QCOMPARE(second.exitStatus(), QProcess::NormalExit);
    QCOMPARE(second.exitCode(), 0);
    QCOMPARE(first.state(), QProcess::Running);
    // The second start wrote nothing: no settings file appears.
    QVERIFY(!QFile::exists(m_dir->filePath(QStringLiteral("quorble.ini"))));

    first.kill();
    QVERIFY(first.waitForFinished());
}

// Whatever stands where the lock file goes: replaced by a lock when nothing is lost with it, else the
// user is told its path and nothing opens. Nothing blocks, reads the device or the whole file.
void TestSingleInstance::lockInTheWay_data()
{
    // takenOver is what claimOrTell should return: true when the lock replaced the thing, false
    // when the user was warned.
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("takenOver");
    QTest::newRow("FIFO") << "FIFO" << true;
    QTest::newRow("link to /dev/zero") << "link to /dev/zero" << true;
    QTest::newRow("link to itself") << "link to itself" << true;
    QTest::newRow("empty folder") << "empty folder" << true;
    QTest::newRow("200 MB file") << "200 MB file" << true;
    QTest::newRow("hard link to another file") << "hard link to another file" << true;
    QTest::newRow("folder with a file") << "folder with a file" << false;
}

void TestSingleInstance::lockInTheWay()
{
    QFETCH(QString, kind);
    QFETCH(bool, takenOver);
    const QString lock = m_dir->filePath(QStringLiteral("quorble.lock"));
    QVERIFY(putInTheWay(kind, lock));
    FakeDesktop desktop;
    {
        SingleInstance copy(m_dir->path());
        QCOMPARE(copy.claimOrTell(desktop, 300), takenOver);
        if (takenOver) {
            QCOMPARE(desktop.warnings, QStringList());
            QVERIFY(isSmallRegularFile(lock));
            // The new lock holds this process's id and a newline, the same form a real start
            // writes.
            QCOMPARE(readBytes(lock), QByteArray::number(QCoreApplication::applicationPid()) + '\n');
        } else {
            QCOMPARE(copy.exitCode(), 1);
            QCOMPARE(desktop.warnings.size(), 1);
            QVERIFY2(desktop.warnings.first().contains(lock), qPrintable(desktop.warnings.first()));
            // A refused takeover leaves the folder and its file untouched.
            QCOMPARE(readBytes(lock + QStringLiteral("/keep.txt")), QByteArray("keep"));
        }
    }
    // The other name for a linked file keeps its bytes.
    if (kind == "hard link to another file")
        QCOMPARE(readBytes(lock + QStringLiteral(".other")), QByteArray("other"));
    // The lock goes with its owner.
    if (takenOver)
        QVERIFY(!QFileInfo::exists(lock) && !QFileInfo(lock).isSymLink());
}

// The socket's folder: $XDG_RUNTIME_DIR, else a private folder made in the temporary folder. A folder
// that another user could have made or can enter is not used, and the user is told.
void TestSingleInstance::socketFolder_data()
{
    QTest::addColumn<QString>("setup");
    QTest::addColumn<bool>("usable");
    QTest::newRow("made when missing") << "missing" << true;
    QTest::newRow("XDG_RUNTIME_DIR") << "runtime" << true;
    QTest::newRow("open to others") << "mode 0755" << false;
    QTest::newRow("a link to a private folder") << "link" << false;
    QTest::newRow("a file") << "file" << false;
    QTest::newRow("another user's") << "other user" << false;
}

void TestSingleInstance::socketFolder()
{
    QFETCH(QString, setup);
    QFETCH(bool, usable);
    const QString tmp = m_dir->filePath(QStringLiteral("tmp"));
    // From here on, the default socket folder is tmp/quorble-<uid> inside the test's folder.
    const PrivateTempFolder privateTemp(tmp);
    QString folder = tmp + QStringLiteral("/quorble-%1").arg(::getuid());
    QByteArray native = QFile::encodeName(folder);
    // The runtime case makes XDG_RUNTIME_DIR a private folder; PrivateTempFolder restores the real
    // value afterwards.
    if (setup == "runtime") {
        folder = m_dir->filePath(QStringLiteral("run"));
        native = QFile::encodeName(folder);
        QVERIFY(QDir().mkdir(folder));
        QVERIFY(QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(folder));
    } else if (setup == "mode 0755") {
        // Made private first, then opened to others, so only the mode differs from a usable
        // folder.
        QCOMPARE(::mkdir(native.constData(), 0700), 0);
        QCOMPARE(::chmod(native.constData(), 0755), 0);
    } else if (setup == "link") {
        QVERIFY(QDir().mkdir(m_dir->filePath(QStringLiteral("private"))));
        QVERIFY(QFile::setPermissions(m_dir->filePath(QStringLiteral("private")),
                                      QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        // The link itself stands at the socket folder's path, even though its target is private.
        QVERIFY(QFile::link(m_dir->filePath(QStringLiteral("private")), folder));
    } else if (setup == "file") {
        writeBytes(folder, "x");
    } else if (setup == "other user") {
        // Handing a folder to another user needs root, so other runs skip this row.
        if (::geteuid() != 0)
            QSKIP("only root can give a folder to another user");
        QCOMPARE(::mkdir(native.constData(), 0700), 0);
        // uid and gid 65534 differ from root's 0, so the folder belongs to someone else.
        QCOMPARE(::chown(native.constData(), 65534, 65534), 0);
    }
    // Recorded so the unusable cases can show the folder's mode and owner were not changed; for a
    // missing folder lstat fails and the zeros are not compared.
    struct stat before = {};
    ::lstat(native.constData(), &before);

    FakeDesktop desktop;
    SingleInstance copy(m_dir->path());
    QVERIFY2(copy.serverName().startsWith(folder + QLatin1Char('/')), qPrintable(copy.serverName()));
    // A folder problem does not stop the start; it only means there is no socket and the user is
    // told.
    QVERIFY(copy.claimOrTell(desktop, 300));
    if (usable) {
        QCOMPARE(desktop.warnings, QStringList());
        QCOMPARE(copy.socketFolderProblem(), QString());
        struct stat st = {};
        QCOMPARE(::lstat(native.constData(), &st), 0);
        // A folder that was missing is made with mode 0700.
        QCOMPARE(st.st_mode & 0777, 0700u);
        QVERIFY(isSocket(copy.serverName()));
        return;
    }
    // Used as it is by nobody: told, and left alone.
    QCOMPARE(desktop.warnings.size(), 1);
    QVERIFY2(desktop.warnings.first().contains(folder), qPrintable(desktop.warnings.first()));
    QVERIFY(!QFileInfo::exists(copy.serverName()));
    struct stat after = {};
    ::lstat(native.constData(), &after);
    QCOMPARE(after.st_mode, before.st_mode);
    QCOMPARE(after.st_uid, before.st_uid);
}

// The running copy answers a second start whatever happened to its server meanwhile.
void TestSingleInstance::serverStaysReachable_data()
{
    // Each row harms the running copy's server in its own way before a second start tries to reach
    // it.
    QTest::addColumn<QString>("harm");
    QTest::newRow("connections that send nothing, three times the cap") << "idle";
    QTest::newRow("socket file deleted") << "deleted";
    QTest::newRow("socket folder deleted") << "folder deleted";
    QTest::newRow("server stopped listening") << "closed";
}

void TestSingleInstance::serverStaysReachable()
{
    QFETCH(QString, harm);
    const PrivateTempFolder privateTemp(m_dir->filePath(QStringLiteral("tmp")));
    SingleInstance first(m_dir->path());
    QCOMPARE(first.claim(), SingleInstance::Claim::First);
    QVERIFY(isSocket(first.serverName()));
    std::vector<std::unique_ptr<QLocalSocket>> idle;
    if (harm == "idle") {
        // Three times the cap of simultaneous connections, each connecting and then sending
        // nothing.
        for (int i = 0; i < 3 * SingleInstance::MaxConnections; ++i) {
            idle.push_back(std::make_unique<QLocalSocket>());
            idle.back()->connectToServer(first.serverName());
        }
        QTRY_VERIFY(std::all_of(idle.cbegin(), idle.cend(),
                                [](const auto &s) { return s->state() == QLocalSocket::ConnectedState; }));
    } else if (harm == "deleted") {
        QVERIFY(QFile::remove(first.serverName()));
    } else if (harm == "folder deleted") {
        QVERIFY(QDir(QFileInfo(first.serverName()).path()).removeRecursively());
    } else {
        // The server is found as a child of `first` and closed, which also removes its socket
        // file.
        QLocalServer *server = first.findChild<QLocalServer *>();
        QVERIFY(server);
        server->close();
        QVERIFY(!QFileInfo::exists(first.serverName()));
    }

    auto second = std::async(std::launch::async, [this] {
        SingleInstance copy(m_dir->path());
        return copy.claim(10000);
    });
    QTRY_VERIFY_WITH_TIMEOUT(second.wait_for(std::chrono::seconds(0)) == std::future_status::ready, 15000);
    QCOMPARE(second.get(), SingleInstance::Claim::HandedOver);
    // In the deleted and closed cases, the socket file is there again after the hand-over.
    QVERIFY(isSocket(first.serverName()));
    // Every idle connection has been closed by the running copy.
    QTRY_VERIFY(std::all_of(idle.cbegin(), idle.cend(),
                            [](const auto &s) { return s->state() == QLocalSocket::UnconnectedState; }));
}

// The real program: it starts whatever stands in its lock file's place, a second start reaches it,
// and SIGTERM or SIGINT end it as its close button does: settings saved, lock file and socket gone.
void TestSingleInstance::programEndsCleanly_data()
{
    QTest::addColumn<QString>("inTheWay");
    QTest::addColumn<int>("stopSignal");
    QTest::newRow("SIGTERM") << "nothing" << SIGTERM;
    QTest::newRow("SIGINT") << "nothing" << SIGINT;
    QTest::newRow("FIFO as lock file, SIGTERM") << "FIFO" << SIGTERM;
    QTest::newRow("lock file a link to /dev/zero, SIGTERM") << "link to /dev/zero" << SIGTERM;
    QTest::newRow("lock file a link to itself, SIGINT") << "link to itself" << SIGINT;
    QTest::newRow("empty folder as lock file, SIGTERM") << "empty folder" << SIGTERM;
    QTest::newRow("200 MB lock file, SIGTERM") << "200 MB file" << SIGTERM;
    QTest::newRow("idle connections held, SIGTERM") << "idle connections" << SIGTERM;
}

void TestSingleInstance::programEndsCleanly()
{
    QFETCH(QString, inTheWay);
    QFETCH(int, stopSignal);
    const QString lock = m_dir->filePath(QStringLiteral("quorble.lock"));
    // The idle-connections row starts with nothing in the lock's place; its harm comes after the
    // program runs.
    if (inTheWay != "idle connections")
        QVERIFY(putInTheWay(inTheWay, lock));
    const QString program = copyProgram();
    QVERIFY(!program.isEmpty());
    // A throwaway SingleInstance for the same folder gives the socket name the program will use.
    const QString socket = SingleInstance(m_dir->path()).serverName();

    QProcess first;
    startProgram(first, program);
    // Waits until the program has replaced what stood there with a lock naming itself and has made
    // its socket.
    QTRY_VERIFY_WITH_TIMEOUT(isSmallRegularFile(lock) && isSocket(socket), 20000);
    QCOMPARE(readBytes(lock), QByteArray::number(first.processId()) + '\n');
    std::vector<std::unique_ptr<QLocalSocket>> idle;
    if (inTheWay == "idle connections") {
        // Four times the cap, more than in serverStaysReachable, held open while the second start
        // must still get through.
        for (int i = 0; i < 4 * SingleInstance::MaxConnections; ++i) {
            idle.push_back(std::make_unique<QLocalSocket>());
            idle.back()->connectToServer(socket);
        }
    }

    QProcess second;
    startProgram(second, program);
    QVERIFY(second.waitForFinished(20000));
    QCOMPARE(second.exitStatus(), QProcess::NormalExit);
    QCOMPARE(second.exitCode(), 0);
    QCOMPARE(first.state(), QProcess::Running);
    QVERIFY(!QFile::exists(m_dir->filePath(QStringLiteral("quorble.ini"))));

    // The signal goes straight to the child's process id; a normal exit with code 0 shows the
    // signal was handled, not fatal.
    QCOMPARE(::kill(pid_t(first.processId()), stopSignal), 0);
    QVERIFY(first.waitForFinished(20000));
    QCOMPARE(first.exitStatus(), QProcess::NormalExit);
    QCOMPARE(first.exitCode(), 0);
    QVERIFY(!QFileInfo::exists(lock));
    QVERIFY(!QFileInfo::exists(socket));
    // Closed as the close button closes it: the settings were saved.
    QVERIFY(QFile::exists(m_dir->filePath(QStringLiteral("quorble.ini"))));
}

QTEST_MAIN(TestSingleInstance)
#include "tst_singleinstance.moc"
