#include "online/CurlFetch.h"

#include "online/CurlApi.h"

#include "online/FetchRules.h"

#include <QByteArray>
#include <chrono>

namespace {

using Clock = std::chrono::steady_clock;

void initCurlOnce()
{
    CurlApi::load(); // without the library every call fails and the fetch ends with "ERROR"
}

} // namespace

// Everything the worker thread touches while curl runs; created and freed outside the thread.
struct CurlFetch::Transfer
{
    CURLM *multi = nullptr;
    CURL *easy = nullptr;
    curl_slist *headers = nullptr;
    QByteArray url;
    QByteArray caPem;
    QByteArray body;
    bool ready = false; // every option taken and the transfer queued
    qint64 headerBytes = 0; // of every hop together
    bool oversized = false;
    bool requestSent = false;
    Clock::time_point lastActivity = Clock::now();

    ~Transfer()
    {
        if (multi && easy)
            CurlApi::multi_remove_handle(multi, easy);
        if (easy)
            CurlApi::easy_cleanup(easy);
        if (multi)
            CurlApi::multi_cleanup(multi);
        CurlApi::slist_free_all(headers);
    }

    static size_t write(char *data, size_t size, size_t count, void *user)
    {
        auto *t = static_cast<Transfer *>(user);
        const size_t n = size * count;
        t->lastActivity = Clock::now();
        if (t->body.size() + qint64(n) > FetchRules::kMaxTextBytes) {
            t->oversized = true;
            return 0; // aborts the transfer
        }
        t->body.append(data, qsizetype(n));
        return n;
    }

    // Header lines are counted like the body: a server streaming endless headers would otherwise
    // grow libcurl's buffers until the deadline.
    static size_t header(char *, size_t size, size_t count, void *user)
    {
        auto *t = static_cast<Transfer *>(user);
        const size_t n = size * count;
        t->lastActivity = Clock::now();
        t->headerBytes += qint64(n);
        if (t->headerBytes > FetchRules::kMaxHeaderBytes) {
            t->oversized = true;
            return 0; // aborts the transfer
        }
        return n;
    }

    // Called once a connection stands, right before each request (every redirect hop included):
    // the silence allowed after it is the read time-out.
    static int prerequest(void *user, char *, char *, int, int)
    {
        auto *t = static_cast<Transfer *>(user);
        t->requestSent = true;
        t->lastActivity = Clock::now();
        return CURL_PREREQFUNC_OK;
    }

    static int progress(void *user, curl_off_t, curl_off_t dlnow, curl_off_t, curl_off_t ulnow)
    {
        auto *t = static_cast<Transfer *>(user);
        if (dlnow > 0 || ulnow > 0)
            t->lastActivity = Clock::now();
        return 0;
    }
};

CurlFetch::CurlFetch(const QString &address, const FetchSettings &settings, QObject *context, Done done,
                     CurlApi::SetoptFn setoptOverride)
    : m_transfer(std::make_unique<Transfer>())
    , m_stallTimeoutMs(settings.stallTimeoutMs)
    , m_context(context)
    , m_done(std::move(done))
{
    initCurlOnce();
    Transfer &t = *m_transfer;
    t.url = address.toUtf8();
    t.caPem = settings.extraCaPem();
    t.multi = CurlApi::multi_init();
    t.easy = CurlApi::easy_init();
    // Every option below is part of the fetch's safety (https-only redirects, certificate checks,
    // time-outs, size limits) or of its function; a library that refuses one gets no request at all.
    const CurlApi::SetoptFn setopt = setoptOverride ? setoptOverride : CurlApi::setoptFunction();
    bool accepted = t.multi && t.easy && setopt;
    const auto set = [&](CURLoption option, auto value) {
        if (accepted && setopt(t.easy, option, value) != CURLE_OK)
            accepted = false;
    };
    if (accepted) {
        set(CURLOPT_URL, t.url.constData());
        set(CURLOPT_NOSIGNAL, 1L);
        set(CURLOPT_PROTOCOLS_STR, "http,https");
        // Never let a redirect step down from TLS to plain text.
        set(CURLOPT_REDIR_PROTOCOLS_STR, t.url.toLower().startsWith("https:") ? "https" : "http,https");
        set(CURLOPT_FOLLOWLOCATION, 1L);
        set(CURLOPT_MAXREDIRS, 20L);
        set(CURLOPT_COOKIEFILE, ""); // a fresh cookie engine for this call only
        set(CURLOPT_HTTP_VERSION, long(CURL_HTTP_VERSION_1_1));
        set(CURLOPT_USERAGENT, FetchRules::kBrowserUserAgent);
        t.headers = CurlApi::slist_append(nullptr, (QByteArray("Accept: ") + FetchRules::kAcceptHeader).constData());
        set(CURLOPT_HTTPHEADER, t.headers);
        set(CURLOPT_CONNECTTIMEOUT_MS, long(settings.connectTimeoutMs));
        // A server that sends a byte now and then never stalls; the whole call still has an end.
        set(CURLOPT_TIMEOUT_MS, long(settings.secondClientDeadlineMs));
        set(CURLOPT_MAXFILESIZE_LARGE, curl_off_t(FetchRules::kMaxTextBytes));
        set(CURLOPT_SSLVERSION, long(CURL_SSLVERSION_TLSv1_2));
        set(CURLOPT_SSL_VERIFYPEER, 1L);
        set(CURLOPT_SSL_VERIFYHOST, 2L);
        if (!t.caPem.isEmpty()) {
            curl_blob blob{t.caPem.data(), size_t(t.caPem.size()), CURL_BLOB_NOCOPY};
            set(CURLOPT_CAINFO_BLOB, &blob);
        }
        set(CURLOPT_WRITEFUNCTION, &Transfer::write);
        set(CURLOPT_WRITEDATA, &t);
        set(CURLOPT_HEADERFUNCTION, &Transfer::header);
        set(CURLOPT_HEADERDATA, &t);
        set(CURLOPT_PREREQFUNCTION, &Transfer::prerequest);
        set(CURLOPT_PREREQDATA, &t);
        set(CURLOPT_XFERINFOFUNCTION, &Transfer::progress);
        set(CURLOPT_XFERINFODATA, &t);
        set(CURLOPT_NOPROGRESS, 0L);
    }
    if (accepted)
        accepted = CurlApi::multi_add_handle(t.multi, t.easy) == CURLM_OK;
    t.ready = accepted;
    m_thread = std::thread([this] { run(); });
}

CurlFetch::~CurlFetch()
{
    m_cancel = true;
    if (m_transfer->multi)
        CurlApi::multi_wakeup(m_transfer->multi);
    if (m_thread.joinable())
        m_thread.join();
}

void CurlFetch::run()
{
    Transfer &t = *m_transfer;
    QString result = FetchRules::kErrorResult;
    if (t.ready) {
        const auto stall = std::chrono::milliseconds(m_stallTimeoutMs);
        bool stalled = false;
        int running = 1;
        while (!m_cancel) {
            if (CurlApi::multi_perform(t.multi, &running) != CURLM_OK || running == 0)
                break;
            if (t.requestSent && Clock::now() - t.lastActivity > stall) {
                stalled = true;
                break;
            }
            CurlApi::multi_poll(t.multi, nullptr, 0, 50, nullptr);
        }
        if (!m_cancel && !stalled && running == 0) {
            int left = 0;
            while (CURLMsg *msg = CurlApi::multi_info_read(t.multi, &left)) {
                if (msg->msg != CURLMSG_DONE || msg->easy_handle != t.easy)
                    continue;
                long status = 0;
                CurlApi::easy_getinfo(t.easy, CURLINFO_RESPONSE_CODE, &status);
                // An error status counts as a failed call, like a broken connection.
                if (msg->data.result == CURLE_OK && !t.oversized && status > 0 && status < 400) {
                    const char *type = nullptr;
                    CurlApi::easy_getinfo(t.easy, CURLINFO_CONTENT_TYPE, &type);
                    result = FetchRules::decodeBody(t.body, QByteArray(type ? type : ""));
                }
            }
        }
    }
    if (m_cancel)
        return;
    // Hand the answer to the context's thread; Qt drops it when the context is gone by then.
    Done done = m_done;
    QMetaObject::invokeMethod(m_context, [done, result] { done(result); }, Qt::QueuedConnection);
}
