#include "SingleInstance.h"

#include "desktop/Desktop.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QThread>
#include <QWidget>

#include <unistd.h>

namespace {

const QByteArray kRaiseRequest = "raise\n";
const QByteArray kRaiseAnswer = "raised\n";

} // namespace

SingleInstance::SingleInstance(QString folder, QObject *parent)
    : QObject(parent)
    , m_folder(QDir::cleanPath(QFileInfo(folder).absoluteFilePath()))
{
}

SingleInstance::~SingleInstance() = default;

QString SingleInstance::lockFilePath() const
{
    return m_folder + QStringLiteral("/quorble.lock");
}

QString SingleInstance::serverName() const
{
    // A short name in the temporary folder: a socket path has a small length limit. Per user, so
    // one user's start never reaches another user's window.
    const QByteArray folder = QFile::encodeName(QFileInfo(m_folder).canonicalFilePath().isEmpty()
                                                    ? m_folder
                                                    : QFileInfo(m_folder).canonicalFilePath());
    const QByteArray hash = QCryptographicHash::hash(folder, QCryptographicHash::Sha256).toHex().left(24);
    return QStringLiteral("quorble-%1-%2").arg(::getuid()).arg(QString::fromLatin1(hash));
}

SingleInstance::Claim SingleInstance::claim(int answerMs)
{
    m_lock = std::make_unique<QLockFile>(lockFilePath());
    // Only a dead owner makes a lock stale, however long the running copy has held it.
    m_lock->setStaleLockTime(0);
    if (m_lock->tryLock(0)) {
        listen();
        return Claim::First;
    }
    if (m_lock->error() != QLockFile::LockFailedError) {
        // No lock can be made here (a folder this user cannot write): the copy cannot save its
        // files anyway, so it runs as before, unguarded.
        listen();
        return Claim::First;
    }
    if (askRunningCopy(answerMs))
        return Claim::HandedOver;
    // A lock that names no owner was left by a copy that died while creating it; nobody answered.
    qint64 pid = 0;
    QString host, app;
    if (!m_lock->getLockInfo(&pid, &host, &app) && m_lock->removeStaleLockFile() && m_lock->tryLock(0)) {
        listen();
        return Claim::First;
    }
    return Claim::Busy;
}

bool SingleInstance::claimOrTell(Desktop &desktop, int answerMs)
{
    switch (claim(answerMs)) {
    case Claim::First:
        return true;
    case Claim::HandedOver:
        m_exitCode = 0;
        return false;
    case Claim::Busy:
        break;
    }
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
    m_server = new QLocalServer(this);
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    // Only the owner of the lock gets here, so a socket left behind is a dead copy's.
    QLocalServer::removeServer(serverName());
    if (!m_server->listen(serverName()))
        qWarning("Cannot listen on %s: %s", qPrintable(serverName()), qPrintable(m_server->errorString()));
    connect(m_server, &QLocalServer::newConnection, this, &SingleInstance::onNewConnection);
}

void SingleInstance::onNewConnection()
{
    while (QLocalSocket *socket = m_server->nextPendingConnection()) {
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
    // The running copy takes its lock a moment before it listens: keep trying until the deadline.
    const QDeadlineTimer deadline(answerMs);
    QLocalSocket socket;
    while (true) {
        socket.connectToServer(serverName());
        if (socket.waitForConnected(int(deadline.remainingTime())))
            break;
        if (deadline.hasExpired())
            return false;
        QThread::msleep(50);
    }
    socket.write(kRaiseRequest);
    if (!socket.waitForBytesWritten(int(deadline.remainingTime())))
        return false;
    while (!socket.canReadLine()) {
        if (deadline.hasExpired() || !socket.waitForReadyRead(int(deadline.remainingTime())))
            return false;
    }
    return socket.readLine() == kRaiseAnswer;
}
