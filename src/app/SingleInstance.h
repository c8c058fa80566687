#pragma once

#include <QObject>
#include <QString>

class Desktop;
class QLocalServer;
class QTimer;
class QWidget;

// Makes sure one copy of the program works on one set of files: two copies would each write the
// settings and the data file over the other's. The first copy locks "quorble.lock" in the folder of
// its files and listens on a local socket named after that folder. A second copy on the same folder
// asks the first to bring its window forward and ends; when the first does not answer, the second
// tells the user and opens nothing. A lock left by a copy that crashed does not count.
//
// The lock is an flock() on a small regular file that names the owner's process id; the kernel lets
// go of it when its owner ends in any way. Whatever else stands in the lock file's place (a FIFO, a
// device, a link, an empty folder) is replaced by a lock; what cannot safely be (a folder with files
// in it) is reported with its path. The socket lives in $XDG_RUNTIME_DIR, or else in a folder of
// this user's own in the temporary folder, which must be a real folder of this user's that no one
// else may enter.
class SingleInstance : public QObject
{
    Q_OBJECT

public:
    enum class Claim {
        First,      // this copy owns the folder (or could not lock it at all: a folder it cannot write)
        HandedOver, // another copy owns it and brings its window forward
        Busy,       // another copy owns it and did not answer
        Blocked,    // something in the lock file's place that cannot be replaced: lockProblem() says what
    };

    explicit SingleInstance(QString folder, QObject *parent = nullptr);
    // Lets go of the lock and removes the lock file and the socket.
    ~SingleInstance() override;

    // `answerMs` bounds the wait for a running copy's answer.
    Claim claim(int answerMs = 5000);
    // claim() for main(): false when this copy must end, after telling the user when that is needed;
    // exitCode() is then the code to end with.
    bool claimOrTell(Desktop &desktop, int answerMs = 5000);
    int exitCode() const { return m_exitCode; }
    // Brings `window` forward whenever a second copy starts on the same folder.
    void bringForwardOnRequest(QWidget *window);

    QString lockFilePath() const;
    // The local socket's full path: one per user and folder.
    QString serverName() const;
    // Why the socket's folder cannot be used; empty when it can.
    QString socketFolderProblem() const { return m_socketFolderProblem; }
    QString lockProblem() const { return m_lockProblem; }

    // A connection that sends nothing is closed after this long; at most this many are held at once.
    static constexpr int IdleConnectionMs = 2000;
    static constexpr int MaxConnections = 8;

signals:
    // A second copy started on the same folder and handed over to this one.
    void activationRequested();

private:
    enum class Lock { Taken, Held, Unguarded, Blocked };
    Lock takeLock();
    void releaseLock();
    void listen();
    void keepListening();
    void onNewConnection();
    bool askRunningCopy(int answerMs) const;

    QString m_folder;
    QString m_serverName;
    QString m_socketFolderProblem;
    QString m_lockProblem;
    int m_lockFd = -1;
    QLocalServer *m_server = nullptr;
    QTimer *m_watch = nullptr;
    int m_exitCode = 0;
};
