#pragma once

#include "core/online/FetchSettings.h"

#include <functional>
#include <QObject>
#include <QPointer>
#include <QString>

class CappedReply;

// Reads a short text from a web address without holding up the window. The first client takes the
// body of any answer the server gives; only when its result is exactly "ERROR" does the second,
// browser-like client (its own network manager, user agent, cookie jar, redirect limit and time-outs)
// try the same address, and it takes only a success answer. finished() carries the body of whichever
// answered, or "ERROR". Nothing (connections, cookies) outlives the object; deleting it cancels the
// request.
class WebTextFetch : public QObject
{
    Q_OBJECT

public:
    explicit WebTextFetch(FetchSettings settings, QObject *parent = nullptr);
    ~WebTextFetch() override;

    // Starts the fetch; call once.
    void start(const QString &address);

    // Fetches address and calls done with the result; the request belongs to context and dies with it.
    static WebTextFetch *get(const QString &address, const FetchSettings &settings, QObject *context,
                             std::function<void(const QString &result)> done);

signals:
    void finished(const QString &result);

private:
    void firstClientFinished();
    void secondClientFinished();
    void finish(const QString &result);

    const FetchSettings m_settings;
    QString m_address;
    QPointer<CappedReply> m_client;
    bool m_started = false;
    bool m_finished = false;
};
