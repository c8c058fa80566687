#pragma once

#include <QObject>
#include <QString>

#include <memory>

class Desktop;
class QLocalServer;
class QLockFile;
class QWidget;

// Makes sure one copy of the program works on one set of files: two copies would each write the
// settings and the data file over the other's. The first copy locks "quorble.lock" in the folder of
// its files and listens on a local socket named after that folder. A second copy on the same folder
// asks the first to bring its window forward and ends; when the first does not answer, the second
// tells the user and opens nothing. A lock left by a copy that crashed does not count.
class SingleInstance : public QObject
{
    Q_OBJECT

public:
    enum class Claim {
        First,      // this copy owns the folder (or could not lock it at all: a folder it cannot write)
        HandedOver, // another copy owns it and brings its window forward
        Busy,       // another copy owns it and did not answer
    };

    explicit SingleInstance(QString folder, QObject *parent = nullptr);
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
    // The local socket's name: one per user and folder.
    QString serverName() const;

signals:
    // A second copy started on the same folder and handed over to this one.
    void activationRequested();

private:
    void listen();
    void onNewConnection();
    bool askRunningCopy(int answerMs) const;

    QString m_folder;
    std::unique_ptr<QLockFile> m_lock;
    QLocalServer *m_server = nullptr;
    int m_exitCode = 0;
};
