#include "gui/online/WelcomeLoader.h"

#include "core/online/BannerFetch.h"
#include "core/online/WebTextFetch.h"
#include "gui/online/BannerImage.h"

#include <QFutureWatcher>
#include <QPromise>
#include <QThreadPool>

#include <memory>

WelcomeLoader::WelcomeLoader(QString welcomeAddress, FetchSettings settings, QObject *parent)
    : QObject(parent)
    , m_address(std::move(welcomeAddress))
    , m_settings(std::move(settings))
{
    setObjectName(QStringLiteral("WelcomeLoader"));
}

void WelcomeLoader::start()
{
    if (m_started)
        return;
    m_started = true;
    WebTextFetch::get(m_address + QStringLiteral("?action=data&e="), m_settings, this,
                      [this](const QString &s) { recordArrived(s); });
}

void WelcomeLoader::recordArrived(const QString &answer)
{
    m_record = WelcomeRecord::parse(answer);
    bool bannerPending = false;
    if (!answer.isEmpty()) {
        if (!m_record.image.isEmpty()) {
            auto *banner = new BannerFetch(m_settings, this);
            connect(banner, &BannerFetch::finished, this, [this, banner](bool ok, const QByteArray &data) {
                banner->deleteLater();
                bannerDownloaded(ok, data);
            });
            banner->start(m_record.image);
            bannerPending = true;
        } else {
            emit noBanner();
        }
        emit newsArrived(m_record.content);
    }
    if (answer.isEmpty() || m_record.content.isEmpty())
        emit nothingToShow();
    if (!bannerPending)
        done();
}

void WelcomeLoader::bannerDownloaded(bool ok, const QByteArray &data)
{
    // No data is an empty picture; a failed download leaves the banner as it was.
    if (!ok || data.isEmpty()) {
        bannerDecoded(ok, QImage());
        return;
    }
    // Decoding and scaling a large picture takes long enough to be seen: it runs on a worker thread
    // and only the finished picture comes back. The task holds copies only, so it may outlive this.
    auto promise = std::make_shared<QPromise<BannerImage::Decoded>>();
    auto *watcher = new QFutureWatcher<BannerImage::Decoded>(this);
    connect(watcher, &QFutureWatcherBase::finished, this, [this, watcher] {
        watcher->deleteLater();
        const BannerImage::Decoded decoded =
            watcher->future().resultCount() > 0 ? watcher->result() : BannerImage::Decoded();
        bannerDecoded(decoded.ok, decoded.image);
    });
    watcher->setFuture(promise->future());
    QThreadPool::globalInstance()->start([promise, data] {
        promise->start();
        promise->addResult(BannerImage::decode(data));
        promise->finish();
    });
}

void WelcomeLoader::bannerDecoded(bool ok, const QImage &image)
{
    // Data that is no picture, or one too large to decode, leaves the banner as it was.
    if (ok) {
        m_imageLink = m_record.link;
        emit bannerArrived(image, WelcomeRecord::bannerHeight(m_record.height));
    }
    done();
}

void WelcomeLoader::done()
{
    m_finished = true;
}
