// The main window's online parts: the Welcome content and the version check.
#include "mainwindow/MainWindow.h"

#include "desktop/Desktop.h"
#include "online/FernwickConnect.h"
#include "online/FetchRules.h"
#include "online/VersionRules.h"
#include "online/WelcomeLoader.h"

#include <QLabel>
#include <QLocale>
#include <QPixmap>
#include <QTabWidget>
#include <QTime>

void MainWindow::LoadWelcomeContent()
{
    if (!m_welcome) {
        m_welcome = new WelcomeLoader(m_context.maker.welcome(), m_context.registeredEmail, m_context.fetchSettings,
                                      this);
        connect(m_welcome, &WelcomeLoader::newsArrived, WelcomeText, &QLabel::setText);
        connect(m_welcome, &WelcomeLoader::noBanner, WelcomeImage, &QWidget::hide);
        connect(m_welcome, &WelcomeLoader::bannerArrived, this, &MainWindow::showWelcomeBanner);
        connect(m_welcome, &WelcomeLoader::nothingToShow, this, &MainWindow::hideWelcomeTab);
    }
    m_welcome->start();
}

void MainWindow::showWelcomeBanner(const QImage &image, std::optional<int> height)
{
    QLabel *banner = WelcomeImage;
    banner->show();
    if (height)
        banner->setFixedHeight(*height);
    if (image.isNull()) {
        banner->setPixmap(QPixmap());
    } else {
        const int width = banner->width() > 0 ? banner->width() : 780;
        QPixmap pixmap = QPixmap::fromImage(image);
        if (pixmap.width() > width || pixmap.height() > banner->height())
            pixmap = pixmap.scaled(width, banner->height(), Qt::KeepAspectRatio, Qt::SmoothTransformation);
        banner->setPixmap(pixmap);
    }
    banner->clearFocus();
    banner->update();
}

void MainWindow::hideWelcomeTab()
{
    const int index = MainTabControl->indexOf(WelcomeTabItem);
    if (index >= 0)
        MainTabControl->setTabVisible(index, false);
    MainTabControl->setCurrentIndex(1);
}

void MainWindow::CheckVersion()
{
    const QString address =
        m_context.maker.version() + QStringLiteral("?v=") + VersionRules::cacheBuster(QTime::currentTime(), QLocale());
    FernwickConnect::get(address, m_context.fetchSettings, this, [this](const QString &answer) {
        const QString available = VersionRules::publishedVersionText(answer);
        emit versionChecked(available);
        if (!VersionRules::isNewer(available, m_context.version))
            return;
        // A window closed while the answer was on its way gets no late notice.
        if (!isVisible())
            return;
        emit newerVersionFound(available);
    });
}

void MainWindow::WelcomeImageClick()
{
    const QString link = m_welcome ? m_welcome->imageLink() : QString();
    if (!link.isEmpty() && FetchRules::isOpenableNetworkLink(link))
        m_desktop.openExternally(link);
}

void MainWindow::WelcomeTextAnchorClick(const QString &link)
{
    if (FetchRules::isOpenableNetworkLink(link))
        m_desktop.openExternally(link);
}
