// The main window's online parts: the Welcome content and the version check.
#include "gui/mainwindow/MainWindow.h"

#include "core/online/FetchRules.h"
#include "core/online/VersionRules.h"
#include "core/online/WebTextFetch.h"
#include "gui/desktop/Desktop.h"
#include "gui/mainwindow/WelcomePage.h"
#include "gui/online/WelcomeLoader.h"

#include <QLocale>
#include <QTabWidget>
#include <QTime>

void MainWindow::loadWelcomeContent()
{
    if (!m_welcome) {
        m_welcome = new WelcomeLoader(m_context.maker.welcome(), m_context.fetchSettings, this);
        connect(m_welcome, &WelcomeLoader::newsArrived, this, &MainWindow::showWelcomeNews);
        connect(m_welcome, &WelcomeLoader::noBanner, m_welcomePage, &WelcomePage::hideBanner);
        connect(m_welcome, &WelcomeLoader::bannerArrived, m_welcomePage, &WelcomePage::showBanner);
        connect(m_welcome, &WelcomeLoader::nothingToShow, this, &MainWindow::hideWelcomeTab);
    }
    m_welcome->start();
}

void MainWindow::showWelcomeNews(const QString &content)
{
    // The fetch's failure answer is no news to show: the page explains it and offers another try.
    if (content == FetchRules::kErrorResult)
        m_welcomePage->showFetchFailed();
    else
        m_welcomePage->setNews(content);
}

void MainWindow::retryWelcomeContent()
{
    // A fresh loader runs the whole fetch again, with the same rules as at start; deleting the old one
    // cancels whatever it still had on its way.
    delete m_welcome;
    m_welcome = nullptr;
    m_welcomePage->showFetching();
    loadWelcomeContent();
}

void MainWindow::hideWelcomeTab()
{
    codeGenerator(); // what shows now
    const int index = m_tabs->indexOf(m_welcomePage);
    if (index >= 0)
        m_tabs->setTabVisible(index, false);
    m_tabs->setCurrentIndex(1);
}

void MainWindow::checkVersion()
{
    const QString address =
        m_context.maker.version() + QStringLiteral("?v=") + VersionRules::cacheBuster(QTime::currentTime(), QLocale());
    WebTextFetch::get(address, m_context.fetchSettings, this, [this](const QString &answer) {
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

void MainWindow::openWelcomeBannerLink()
{
    const QString link = m_welcome ? m_welcome->imageLink() : QString();
    if (!link.isEmpty() && FetchRules::isOpenableNetworkLink(link))
        m_desktop.openExternally(link);
}

void MainWindow::openWelcomeLink(const QString &link)
{
    if (FetchRules::isOpenableNetworkLink(link))
        m_desktop.openExternally(link);
}
