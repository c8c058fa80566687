#include "SingleInstance.h"

#include "gui/desktop/Desktop.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QThread>
#include <QTimer>
#include <QWidget>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const QByteArray kRaiseRequest = "raise\n";
const QByteArray kRaiseAnswer = "raised\n";

// How often the listening copy makes sure its socket is still there to be found.
constexpr int kWatchMs = 1000;

// The folder for the socket: $XDG_RUNTIME_DIR, or else "quorble-<uid>" in the temporary folder, made
// here when missing. Either must be a real folder (no link) of this user's that no one else may
// enter; any other user could otherwise put a socket of their own under our name first. Sets
// `problem` when the folder cannot be used.
QString socketFolder(QString *problem)
{
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    QString folder = !runtime.isEmpty()
                         ? QDir::cleanPath(runtime)
                         : QDir::cleanPath(QDir::tempPath()) + QStringLiteral("/quorble-%1").arg(::getuid());
    const QByteArray native = QFile::encodeName(folder);
    if (runtime.isEmpty())
        ::mkdir(native.constData(), 0700); // an existing folder is checked below like a new one
    struct stat st = {};
    if (::lstat(native.constData(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != ::getuid() ||
        (st.st_mode & 077) != 0) {
        *problem = QCoreApplication::translate("SingleInstance",
                                               "The folder %1 is not a private folder of this user, so Quorble does "
                                               "not use it for its socket. A second start of Quorble cannot reach "
                                               "this one until the folder is removed.")
                       .arg(QDir::toNativeSeparators(folder));
    }
    return folder;
}

} // namespace

SingleInstance::SingleInstance(QString folder, QObject *parent)
    : QObject(parent)
    , m_folder(QDir::cleanPath(QFileInfo(folder).absoluteFilePath()))
{
    const QString canonical = QFileInfo(m_folder).canonicalFilePath();
    const QByteArray hash = QCryptographicHash::hash(QFile::encodeName(canonical.isEmpty() ? m_folder : canonical),
                                                     QCryptographicHash::Sha256)
                                .toHex()
                                .left(24);
    // A short name: a socket path has a small length limit.
    m_serverName = socketFolder(&m_socketFolderProblem) + QStringLiteral("/quorble-") + QString::fromLatin1(hash);
}

SingleInstance::~SingleInstance()
{
    // The server first, so its connections go while this object is whole; closing removes the socket.
    delete m_server;
    m_server = nullptr;
    releaseLock();
}

QString SingleInstance::lockFilePath() const
{
    return m_folder + QStringLiteral("/quorble.lock");
}

QString SingleInstance::serverName() const
{
    return m_serverName;
}

SingleInstance::Lock SingleInstance::takeLock()
{
    const QByteArray path = QFile::encodeName(lockFilePath());
    // A few rounds: what stands in the way is replaced, or a copy that was ending removed its lock
    // between our open and our flock().
    for (int round = 0; round < 4; ++round) {
        struct stat before = {};
        const bool exists = ::lstat(path.constData(), &before) == 0;
        if (!exists || S_ISREG(before.st_mode)) {
            // Opened only as a regular file: no link is followed, and a FIFO put there meanwhile
            // neither blocks the open nor is read.
            const int fd =
                ::open(path.constData(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY, 0600);
            if (fd < 0) {
                if (errno == ELOOP || errno == EISDIR || errno == ENXIO)
                    continue;           // something else was put there meanwhile: look again
                return Lock::Unguarded; // no lock can be made here (a folder this user cannot write)
            }
            struct stat st = {};
            if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
                ::close(fd);
                continue;
            }
            if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
                const int error = errno;
                ::close(fd);
                return error == EWOULDBLOCK ? Lock::Held : Lock::Unguarded;
            }
            struct stat now = {};
            if (::lstat(path.constData(), &now) != 0 || now.st_dev != st.st_dev || now.st_ino != st.st_ino) {
                ::close(fd); // the file we locked is no longer the lock file
                continue;
            }
            if (st.st_nlink != 1) {
                // Another name for the same bytes: rewriting it would change that file too.
                ::unlink(path.constData());
                ::close(fd);
                continue;
            }
            // Ours: whatever a crashed copy left in it (of any size) is never read, only replaced.
            const QByteArray pid = QByteArray::number(qint64(::getpid())) + '\n';
            if (::ftruncate(fd, 0) != 0 || ::pwrite(fd, pid.constData(), size_t(pid.size()), 0) != pid.size())
                qWarning("Cannot write the lock file %s", path.constData());
            m_lockFd = fd;
            return Lock::Taken;
        }
        // Not a regular file, so no copy of the program holds it as its lock. A link, a FIFO, a socket
        // or a device node goes without any data going with it; a folder only when it is empty.
        const int removed = S_ISDIR(before.st_mode) ? ::rmdir(path.constData()) : ::unlink(path.constData());
        if (removed != 0 && errno != ENOENT)
            break;
    }
    m_lockProblem = tr("Quorble cannot lock its files: %1 is in the way of its lock file and cannot be replaced. "
                       "Remove it, then start Quorble again.")
                        .arg(QDir::toNativeSeparators(lockFilePath()));
    return Lock::Blocked;
}

void SingleInstance::releaseLock()
{
    if (m_lockFd < 0)
        return;
    // Removed while still locked, and only when the name is still our file.
    const QByteArray path = QFile::encodeName(lockFilePath());
    struct stat st = {};
    struct stat now = {};
    if (::fstat(m_lockFd, &st) == 0 && ::lstat(path.constData(), &now) == 0 && now.st_dev == st.st_dev &&
        now.st_ino == st.st_ino)
        ::unlink(path.constData());
    ::close(m_lockFd);
    m_lockFd = -1;
}

SingleInstance::Claim SingleInstance::claim(int answerMs)
{
    switch (takeLock()) {
    case Lock::Taken:
    case Lock::Unguarded:
        // A copy that cannot lock at all cannot save its files either, so it runs as before, unguarded.
        listen();
        return Claim::First;
    case Lock::Blocked:
        return Claim::Blocked;
    case Lock::Held:
        break;
    }
    return askRunningCopy(answerMs) ? Claim::HandedOver : Claim::Busy;
}

bool SingleInstance::claimOrTell(Desktop &desktop, int answerMs)
{
    switch (claim(answerMs)) {
    case Claim::First:
        if (!m_socketFolderProblem.isEmpty())
            desktop.warning(m_socketFolderProblem);
        return true;
    case Claim::HandedOver:
        m_exitCode = 0;
        return false;
    case Claim::Blocked:
        desktop.warning(m_lockProblem);
        m_exitCode = 1;
        return false;
    case Claim::Busy:
        break;
    }
    if (!m_socketFolderProblem.isEmpty())
        desktop.warning(m_socketFolderProblem);
    else
        desktop.warning(tr("Quorble is already running with the files in %1, but it does not answer. Close it, "
                           "then start Quorble again.")
                            .arg(QDir::toNativeSeparators(m_folder)));
    m_exitCode = 1;
    return false;
}

void SingleInstance::bringForwardOnRequest(QWidget *window)
{
    connect(this, &SingleInstance::activationRequested, window, [window] {
        window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
        window->show();
        window->raise();
        window->activateWindow();
    });
}

void SingleInstance::listen()
{
    if (!m_socketFolderProblem.isEmpty())
        return;
    m_server = new QLocalServer(this);
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    connect(m_server, &QLocalServer::newConnection, this, &SingleInstance::onNewConnection);
    // Only the owner of the lock gets here, so a socket left behind is a dead copy's.
    QLocalServer::removeServer(serverName());
    if (!m_server->listen(serverName()))
        qWarning("Cannot listen on %s: %s", qPrintable(serverName()), qPrintable(m_server->errorString()));
    // The server can be lost while the window runs: out of descriptors it stops listening for good
    // and removes its socket, and anyone may delete the socket file.
    m_watch = new QTimer(this);
    m_watch->setInterval(kWatchMs);
    connect(m_watch, &QTimer::timeout, this, &SingleInstance::keepListening);
    m_watch->start();
}

void SingleInstance::keepListening()
{
    struct stat st = {};
    if (m_server->isListening() && ::lstat(QFile::encodeName(serverName()).constData(), &st) == 0 &&
        S_ISSOCK(st.st_mode))
        return;
    m_server->close();
    // The folder may have gone too (a cleaner of the temporary folder): made again, and checked.
    QString problem;
    socketFolder(&problem);
    if (!problem.isEmpty())
        return;
    QLocalServer::removeServer(serverName());
    m_server->listen(serverName()); // tried again on the next round when it fails
}

void SingleInstance::onNewConnection()
{
    while (QLocalSocket *socket = m_server->nextPendingConnection()) {
        // A few at once: connections that are held open (or a flood of them) would otherwise take
        // every descriptor the program has.
        if (m_server->findChildren<QLocalSocket *>(Qt::FindDirectChildrenOnly).size() > MaxConnections) {
            socket->abort();
            delete socket;
            continue;
        }
        // The whole exchange is a line each way; a connection that has not finished it by then goes.
        QTimer::singleShot(IdleConnectionMs, socket, [socket] {
            socket->abort();
            socket->deleteLater();
        });
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
            if (!socket->canReadLine()) {
                if (socket->bytesAvailable() > kRaiseRequest.size())
                    socket->abort(); // not one of ours
                return;
            }
            if (socket->readLine() == kRaiseRequest) {
                socket->write(kRaiseAnswer);
                emit activationRequested();
            }
            socket->disconnectFromServer();
        });
    }
}

bool SingleInstance::askRunningCopy(int answerMs) const
{
    if (!m_socketFolderProblem.isEmpty())
        return false;
    // Asked again until the deadline: the running copy takes its lock a moment before it listens,
    // and it turns connections away while it holds as many as it takes.
    const QDeadlineTimer deadline(answerMs);
    while (true) {
        QLocalSocket socket;
        socket.connectToServer(serverName());
        if (socket.waitForConnected(int(deadline.remainingTime()))) {
            socket.write(kRaiseRequest);
            if (socket.waitForBytesWritten(int(deadline.remainingTime()))) {
                while (!socket.canReadLine() && !deadline.hasExpired() &&
                       socket.waitForReadyRead(int(deadline.remainingTime()))) {
                }
                if (socket.canReadLine())
                    return socket.readLine() == kRaiseAnswer;
            }
        }
        if (deadline.hasExpired())
            return false;
        QThread::msleep(50);
    }
}
