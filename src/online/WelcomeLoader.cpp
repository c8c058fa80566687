/*
 * Fills the Welcome tab in two stages: a text record fetched through FernwickConnect, then an
 * optional banner picture fetched with BannerFetch. start() runs only once. recordArrived() sets
 * the text, hides the tab when there is nothing to show, and either starts the banner download or
 * finishes. bannerArrived() places the decoded picture and then finishes. done() sets the flag
 * read by isFinished() and emits finished().
 */
#include "WelcomeLoader.h"

#include "BannerFetch.h"
#include "FernwickConnect.h"
#include "app/globals.h"
#include "ui/TMainForm.h"

#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QTabWidget>

WelcomeLoader::WelcomeLoader(TMainForm *form)
    : QObject(form)
    , m_form(form)
{
    setObjectName(QStringLiteral("WelcomeLoader"));
}

void WelcomeLoader::start()
{
    // A second call does nothing, so repeated LoadWelcomeContent calls send one request.
    if (m_started)
        return;
    m_started = true;
    FernwickConnect::get(WelcomeURL + QStringLiteral("?action=data&e=") + regEmail, this,
                         [this](const QString &s) { recordArrived(s); });
}

void WelcomeLoader::recordArrived(const QString &answer)
{
    m_record = WelcomeRecord::parse(answer);
    bool bannerPending = false;
    if (!answer.isEmpty()) {
        if (!m_record.image.isEmpty()) {
            auto *banner = new BannerFetch(this);
            // The fetcher is deleted later, from within its own finished signal, so it is not
            // destroyed while emitting.
            connect(banner, &BannerFetch::finished, this, [this, banner](bool ok, const QByteArray &data) {
                banner->deleteLater();
                bannerArrived(ok, data);
            });
            banner->start(m_record.image);
            bannerPending = true;
        } else {
            // With no image address the banner label is hidden and no download starts.
            m_form->WelcomeImage->hide();
        }
        m_form->WelcomeText->setText(m_record.content);
    }
    // The tab hides on an empty answer or empty content, even while a banner download is still
    // running.
    if (answer.isEmpty() || m_record.content.isEmpty())
        hideWelcomeTab();
    // Without a banner download the loader finishes here; otherwise bannerArrived calls done().
    if (!bannerPending)
        done();
}

void WelcomeLoader::bannerArrived(bool ok, const QByteArray &data)
{
    QImage image;
    // No data is an empty picture; data that is no picture leaves the banner as it was.
    if (ok && !data.isEmpty() && !image.loadFromData(data))
        ok = false;
    // A failed fetch or undecodable data leaves the banner untouched, but the loader still
    // finishes.
    if (ok) {
        QLabel *banner = m_form->WelcomeImage;
        banner->show();
        WelcomeImageLink = m_record.link;
        // The fixed height applies only when bannerHeight returns a value for the record's height.
        if (const std::optional<int> h = WelcomeRecord::bannerHeight(m_record.height))
            banner->setFixedHeight(*h);
        if (image.isNull()) {
            banner->setPixmap(QPixmap());
        } else {
            // 780 is the width used while the label has none yet. A larger picture is scaled down
            // keeping its proportions; for example, 1560x200 into 780 by a 100-high label becomes
            // 780x100.
            const int width = banner->width() > 0 ? banner->width() : 780;
            QPixmap pixmap = QPixmap::fromImage(image);
            if (pixmap.width() > width || pixmap.height() > banner->height())
                pixmap = pixmap.scaled(width, banner->height(), Qt::KeepAspectRatio, Qt::SmoothTransformation);
            banner->setPixmap(pixmap);
        }
        banner->clearFocus();
        banner->update();
    }
    done();
}

void WelcomeLoader::hideWelcomeTab()
{
    QTabWidget *tabs = m_form->MainTabControl;
    const int index = tabs->indexOf(m_form->WelcomeTabItem);
    if (index >= 0)
        tabs->setTabVisible(index, false);
    // Switches to index 1 whether or not the Welcome tab was found.
    tabs->setCurrentIndex(1);
}

void WelcomeLoader::done()
{
    m_finished = true;
    emit finished();
}
