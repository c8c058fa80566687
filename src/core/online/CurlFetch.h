#pragma once

#include "online/CurlApi.h"
#include "online/FetchSettings.h"

#include <QObject>
#include <QString>
#include <atomic>
#include <functional>
#include <memory>
#include <thread>

// The second web client: one GET through libcurl on a worker thread of its own, so the window never
// waits for it. The answer (the body, or "ERROR") is delivered on the context object's thread, and
// only while that object lives: it must own the fetch. Destroying the fetch cancels it at once. When
// the library refuses any option the fetch sends nothing and ends with "ERROR".
class CurlFetch
{
public:
    using Done = std::function<void(const QString &result)>;

    // setoptOverride stands in for the library's curl_easy_setopt (tests refuse options through it).
    CurlFetch(const QString &address, const FetchSettings &settings, QObject *context, Done done,
              CurlApi::SetoptFn setoptOverride = nullptr);
    ~CurlFetch();

    CurlFetch(const CurlFetch &) = delete;
    CurlFetch &operator=(const CurlFetch &) = delete;

private:
    struct Transfer;
    void run();

    std::unique_ptr<Transfer> m_transfer;
    const int m_stallTimeoutMs;
    QObject *m_context; // owns this fetch, directly or through a child, so it outlives the thread
    Done m_done;
    std::atomic<bool> m_cancel{false};
    std::thread m_thread;
};
