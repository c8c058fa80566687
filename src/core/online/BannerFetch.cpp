#include "online/BannerFetch.h"

#include "online/CappedReply.h"
#include "online/FetchRules.h"

#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSslConfiguration>
#include <QUrl>

BannerFetch::BannerFetch(FetchSettings settings, QObject *parent)
    : QObject(parent)
    , m_settings(std::move(settings))
{
}

BannerFetch::~BannerFetch() = default;

void BannerFetch::start(const QString &address)
{
    if (!FetchRules::isFetchableAddress(address)) {
        QMetaObject::invokeMethod(this, [this] { emit finished(false, {}); }, Qt::QueuedConnection);
        return;
    }
    QNetworkRequest request{QUrl(address, QUrl::TolerantMode)};
    request.setSslConfiguration(m_settings.sslConfiguration());
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    request.setRawHeader("Accept", FetchRules::kAcceptHeader);
    request.setRawHeader("User-Agent", FetchRules::kBannerUserAgent);
    m_download = new CappedReply(request, FetchRules::kMaxBannerBytes, m_settings.bannerTimeoutMs, this,
                                m_settings.headerTimeoutMs);
    connect(m_download, &CappedReply::finished, this, &BannerFetch::downloadFinished);
}

void BannerFetch::downloadFinished()
{
    CappedReply *download = m_download;
    m_download = nullptr;
    download->deleteLater();
    const QNetworkReply *reply = download->reply();
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (download->isOversized() || reply->error() != QNetworkReply::NoError || !status.isValid()
        || status.toInt() >= 400) {
        emit finished(false, {});
        return;
    }
    // A redirect is not followed, and its page is no picture.
    if (status.toInt() >= 300) {
        emit finished(true, {});
        return;
    }
    emit finished(true, download->body());
}
