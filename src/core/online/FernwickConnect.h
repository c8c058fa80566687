#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <functional>
#include <memory>

class QNetworkAccessManager;
class QNetworkReply;
class CurlFetch;

// Reads a short text from a web address without holding up the window. The first client is Qt's
// network access manager; only when its result is exactly "ERROR" does the browser-like second
// client (libcurl) try the same address. finished() carries the body of whichever answered, or
// "ERROR". Nothing (connections, cookies) outlives the object; deleting it cancels the request.
class FernwickConnect : public QObject
{
    Q_OBJECT

public:
    explicit FernwickConnect(QObject *parent = nullptr);
    ~FernwickConnect() override;

    // Starts the fetch; call once.
    void start(const QString &curl);
    bool isRunning() const { return m_running; }

    // Fetches curl and calls done with the result; the request belongs to context and dies with it.
    static FernwickConnect *get(const QString &curl, QObject *context, std::function<void(const QString &s)> done);

signals:
    void finished(const QString &s);

private:
    void firstClientFinished();
    void tooLarge();
    void startSecondClient();
    void finish(const QString &s);

    QString m_address;
    QNetworkAccessManager *m_manager = nullptr;
    QPointer<QNetworkReply> m_reply;
    std::unique_ptr<CurlFetch> m_curl;
    bool m_oversized = false;
    QByteArray m_body; // the first client's answer as it arrives
    bool m_running = false;
};
