#include "online/BannerFetch.h"

#include "online/FetchRules.h"
#include "online/FetchSettings.h"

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
    if (m_reply)
        m_reply->abort();
}

void BannerFetch::start(const QString &address)
{
    if (!FetchRules::isFetchableAddress(address)) {
        QMetaObject::invokeMethod(this, [this] { emit finished(false, {}); }, Qt::QueuedConnection);
        return;
    }
    QNetworkRequest request{QUrl(address, QUrl::TolerantMode)};
    request.setSslConfiguration(FetchSettings::sslConfiguration());
    request.setTransferTimeout(FetchSettings::bannerTimeoutMs());
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    request.setRawHeader("Accept", FetchRules::kAcceptHeader);
    request.setRawHeader("User-Agent", FetchRules::kBannerUserAgent);
    m_reply = m_manager->get(request);
    // The transfer time-out only notices silence; a server dripping a byte at a time needs a deadline.
    QTimer::singleShot(FetchSettings::bannerTimeoutMs(), m_reply, [reply = m_reply.data()] { reply->abort(); });
    // Counted as it arrives: progress reports come only now and then, and a flood would pile up in
    // the reply's own buffer before one of them showed the size.
    const auto tooLarge = [this] {
        m_oversized = true;
        m_data.clear();
        if (m_reply)
            m_reply->abort();
    };
    connect(m_reply, &QNetworkReply::metaDataChanged, this, [this, tooLarge] {
        if (m_reply && m_reply->header(QNetworkRequest::ContentLengthHeader).toLongLong() > FetchRules::kMaxBannerBytes)
            tooLarge();
    });
    connect(m_reply, &QNetworkReply::readyRead, this, [this, tooLarge] {
        if (!m_reply)
            return;
        m_data += m_reply->readAll();
        if (m_data.size() > FetchRules::kMaxBannerBytes)
            tooLarge();
    });
    connect(m_reply, &QNetworkReply::finished, this, &BannerFetch::replyFinished);
}

void BannerFetch::replyFinished()
{
    QNetworkReply *reply = m_reply;
    if (!reply)
        return;
    m_reply = nullptr;
    reply->deleteLater();
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (m_oversized || reply->error() != QNetworkReply::NoError || !status.isValid() || status.toInt() >= 400) {
        emit finished(false, {});
        return;
    }
    // A redirect is not followed, and its page is no picture.
    if (status.toInt() >= 300) {
        emit finished(true, {});
        return;
    }
    const QByteArray data = std::exchange(m_data, {}) + reply->readAll();
    if (data.size() > FetchRules::kMaxBannerBytes) {
        emit finished(false, {});
        return;
    }
    emit finished(true, data);
}
