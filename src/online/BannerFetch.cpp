/*
 * Downloads one banner picture within limits on address, time and size, and reports the result
 * through finished(ok, data). start() rejects unfetchable addresses, sends a request that does not
 * follow redirects, and watches the reply with a deadline timer and a size check. replyFinished()
 * sorts the reply into a failure, an empty success for a redirect, or the bytes read. m_reply is
 * the one request in flight, and it is cleared before the reply is examined.
 */
#include "BannerFetch.h"

#include "FetchRules.h"
#include "FetchSettings.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>
#include <QUrl>

BannerFetch::BannerFetch(QObject *parent)
    : QObject(parent)
    , m_manager(new QNetworkAccessManager(this))
{
}

BannerFetch::~BannerFetch()
{
    // Stops a download still in flight when the fetcher goes away.
    if (m_reply)
        m_reply->abort();
}

void BannerFetch::start(const QString &address)
{
    if (!FetchRules::isFetchableAddress(address)) {
        // A rejected address still reports through the event loop, so a caller that connects to
        // finished() after calling start() sees the failure.
        QMetaObject::invokeMethod(this, [this] { emit finished(false, {}); }, Qt::QueuedConnection);
        return;
    }
    QNetworkRequest request{QUrl(address, QUrl::TolerantMode)};
    request.setSslConfiguration(FetchSettings::sslConfiguration());
    request.setTransferTimeout(FetchSettings::bannerTimeoutMs());
    // With manual policy a 3xx answer arrives as itself, and replyFinished reports it as an empty
    // success.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    request.setRawHeader("Accept", FetchRules::kAcceptHeader);
    request.setRawHeader("User-Agent", FetchRules::kBannerUserAgent);
    m_reply = m_manager->get(request);
    // The transfer time-out only notices silence; a server dripping a byte at a time needs a deadline.
    QTimer::singleShot(FetchSettings::bannerTimeoutMs(), m_reply, [reply = m_reply.data()] { reply->abort(); });
    // The running count or the announced total going over the limit marks the fetch oversized and
    // aborts it; the resulting finished signal then ends in failure.
    connect(m_reply, &QNetworkReply::downloadProgress, this, [this](qint64 received, qint64 total) {
        if (received > FetchRules::kMaxBannerBytes || total > FetchRules::kMaxBannerBytes) {
            m_oversized = true;
            if (m_reply)
                m_reply->abort();
        }
    });
    connect(m_reply, &QNetworkReply::finished, this, &BannerFetch::replyFinished);
}

void BannerFetch::replyFinished()
{
    QNetworkReply *reply = m_reply;
    if (!reply)
        return;
    // Cleared first, so a second finished signal returns at once.
    m_reply = nullptr;
    reply->deleteLater();
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    // No HTTP status, as when nothing answered, counts as failure, as does any status of 400 or
    // above.
    if (m_oversized || reply->error() != QNetworkReply::NoError || !status.isValid() || status.toInt() >= 400) {
        emit finished(false, {});
        return;
    }
    // A redirect is not followed, and its page is no picture.
    if (status.toInt() >= 300) {
        emit finished(true, {});
        return;
    }
    const QByteArray data = reply->readAll();
    // Checks the size again on the bytes actually read, whatever the progress reports said.
    if (data.size() > FetchRules::kMaxBannerBytes) {
        emit finished(false, {});
        return;
    }
    emit finished(true, data);
}
