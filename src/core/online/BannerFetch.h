#pragma once

#include "core/online/FetchSettings.h"

#include <QByteArray>
#include <QObject>
#include <QPointer>

class CappedReply;

// Downloads the Welcome banner into memory. Redirects are not followed (a redirect answer delivers
// no data); an error status, a transport failure, a non-web address or more than 8 MiB is a failure.
class BannerFetch : public QObject
{
    Q_OBJECT

public:
    explicit BannerFetch(FetchSettings settings, QObject *parent = nullptr);
    ~BannerFetch() override;

    void start(const QString &address);

signals:
    // ok false: the download failed; ok true: data holds the body, possibly empty.
    void finished(bool ok, const QByteArray &data);

private:
    void downloadFinished();

    const FetchSettings m_settings;
    QPointer<CappedReply> m_download;
};
