// The main window's online parts: the Welcome content and the version check.
#include "TMainForm.h"

#include "app/globals.h"
#include "common/header.h"
#include "online/FernwickConnect.h"
#include "online/FetchRules.h"
#include "online/TVersionForm.h"
#include "online/VersionRules.h"
#include "online/WelcomeLoader.h"

#include <QLocale>
#include <QTime>

void TMainForm::LoadWelcomeContent()
{
    if (!m_welcome)
        m_welcome = new WelcomeLoader(this);
    m_welcome->start();
}

void TMainForm::CheckVersion()
{
    const QString address =
        VersionURL + QStringLiteral("?v=") + VersionRules::cacheBuster(QTime::currentTime(), QLocale());
    FernwickConnect::get(address, this, [this](const QString &answer) {
        SOFTCHECKEDVERSION = VersionRules::publishedVersionText(answer);
        if (!VersionRules::isNewer(SOFTCHECKEDVERSION, SOFTVERSION))
            return;
        // A window closed while the answer was on its way gets no late notice.
        if (!isVisible() || !VersionForm)
            return;
        VersionForm->show();
    });
}

void TMainForm::WelcomeImageClick()
{
    if (!WelcomeImageLink.isEmpty() && FetchRules::isOpenableNetworkLink(WelcomeImageLink))
        ShowWebpage(WelcomeImageLink);
}

void TMainForm::WelcomeTextAnchorClick(const QString &link)
{
    if (FetchRules::isOpenableNetworkLink(link))
        ShowWebpage(link);
}
