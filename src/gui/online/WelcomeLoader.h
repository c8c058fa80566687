#pragma once

#include "core/online/FetchSettings.h"
#include "core/online/WelcomeRecord.h"

#include <QImage>
#include <QObject>

#include <optional>

// Fetches the maker's Welcome record, then its banner picture, in the background, and reports what
// the Welcome tab should show. The picture is decoded off the GUI thread, with a pixel cap (see
// BannerImage). isFinished() tells when the last step is done.
class WelcomeLoader : public QObject
{
    Q_OBJECT

public:
    WelcomeLoader(QString welcomeAddress, FetchSettings settings, QObject *parent = nullptr);

    void start();
    bool isFinished() const { return m_finished; }
    // Where a click on the banner leads; empty until a banner has arrived.
    QString imageLink() const { return m_imageLink; }

signals:
    void newsArrived(const QString &content);
    // The record names no banner picture.
    void noBanner();
    // A banner arrived: a null image stands for an empty download; `height` is the record's.
    void bannerArrived(const QImage &image, std::optional<int> height);
    // No record or no news: the Welcome tab has nothing to show.
    void nothingToShow();

private:
    void recordArrived(const QString &answer);
    void bannerDownloaded(bool ok, const QByteArray &data);
    void bannerDecoded(bool ok, const QImage &image);
    void done();

    QString m_address;
    const FetchSettings m_settings;
    WelcomeRecord m_record;
    QString m_imageLink;
    bool m_started = false;
    bool m_finished = false;
};
