#pragma once

#include "online/FetchSettings.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <functional>
#include <memory>

class CappedReply;
class CurlFetch;

// Reads a short text from a web address without holding up the window. The first client is Qt's
// network access manager; only when its result is exactly "ERROR" does the browser-like second
// client (libcurl) try the same address. finished() carries the body of whichever answered, or
// "ERROR". Nothing (connections, cookies) outlives the object; deleting it cancels the request.
class FernwickConnect : public QObject
{
    Q_OBJECT

public:
    explicit FernwickConnect(FetchSettings settings, QObject *parent = nullptr);
    ~FernwickConnect() override;

    // Starts the fetch; call once.
    void start(const QString &address);
    bool isRunning() const { return m_running; }

    // Fetches address and calls done with the result; the request belongs to context and dies with it.
    static FernwickConnect *get(const QString &address, const FetchSettings &settings, QObject *context,
                                std::function<void(const QString &result)> done);

signals:
    void finished(const QString &result);

private:
    void firstClientFinished();
    void startSecondClient();
    void finish(const QString &result);

    const FetchSettings m_settings;
    QString m_address;
    QPointer<CappedReply> m_firstClient;
    std::unique_ptr<CurlFetch> m_secondClient;
    bool m_running = false;
};
