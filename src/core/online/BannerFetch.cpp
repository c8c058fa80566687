/*
 * Downloads the banner through a CappedReply and reduces the result to an ok flag and the body.
 * start() hands the request to CappedReply with the banner's size cap, deadline and relay address.
 * downloadFinished() turns the reply's error, oversize flag and HTTP status into one finished()
 * signal.
 */
#include "core/online/BannerFetch.h"

#include "core/online/CappedReply.h"
#include "core/online/FetchRules.h"

#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSslConfiguration>
#include <QUrl>

BannerFetch::BannerFetch(FetchSettings settings, QObject *parent)
    : QObject(parent)
    , m_settings(std::move(settings))
{}

BannerFetch::~BannerFetch() = default;

void BannerFetch::start(const QString &address)
{
    if (!FetchRules::isFetchableAddress(address)) {
        // Queued, so a refused address reports after start() returns, as a download would.
        QMetaObject::invokeMethod(
            this, [this] { emit finished(false, {}); }, Qt::QueuedConnection);
        return;
    }
    QNetworkRequest request{QUrl(address, QUrl::TolerantMode)};
    request.setSslConfiguration(m_settings.sslConfiguration());
    request.setRawHeader("Accept", FetchRules::kAcceptHeader);
    request.setRawHeader("User-Agent", FetchRules::kBannerUserAgent);
    ReplyLimits limits;
    limits.maxBodyBytes = FetchRules::kMaxBannerBytes;
    limits.deadlineMs = m_settings.bannerTimeoutMs;
    limits.relayAddress = m_settings.relayAddress;
    // The CappedReply is a child of this object and runs from its constructor.
    m_download = new CappedReply(request, limits, this);
    connect(m_download, &CappedReply::finished, this, &BannerFetch::downloadFinished);
}

void BannerFetch::downloadFinished()
{
    CappedReply *download = m_download;
    // Cleared first, and deleted only later, so `download` stays usable for the rest of this
    // method.
    m_download = nullptr;
    download->deleteLater();
    const int status = download->status();
    // Status 0 means no HTTP status came back, and this counts as a failure, as does any 4xx or
    // 5xx.
    if (download->isOversized() || download->error() != QNetworkReply::NoError || status == 0 || status >= 400) {
        emit finished(false, {});
        return;
    }
    // A redirect is not followed, and its page is no picture.
    if (status >= 300) {
        emit finished(true, {});
        return;
    }
    emit finished(true, download->body());
}
