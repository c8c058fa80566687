#pragma once

#include <QObject>

class QSocketNotifier;

// Turns SIGTERM and SIGINT into a signal on the event loop, so the program can end as on a normal
// close of its window: settings saved, lock file and socket removed. The handlers only write a byte
// to a pipe; a QSocketNotifier on its other end emits quitRequested(). One at a time; the default
// actions come back when it is destroyed.
class QuitSignals : public QObject
{
    Q_OBJECT

public:
    explicit QuitSignals(QObject *parent = nullptr);
    ~QuitSignals() override;

    bool isActive() const { return m_notifier != nullptr; }

signals:
    void quitRequested();

private:
    void readPipe();

    int m_pipe[2] = {-1, -1};
    QSocketNotifier *m_notifier = nullptr;
};
