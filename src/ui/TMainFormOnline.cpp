// The main window's online parts: the Welcome content and the version check.
#include "TMainForm.h"

#include "app/globals.h"
#include "common/header.h"

void TMainForm::LoadWelcomeContent()
{
}

void TMainForm::CheckVersion()
{
}

void TMainForm::WelcomeImageClick()
{
    if (!WelcomeImageLink.isEmpty())
        ShowWebpage(WelcomeImageLink);
}

void TMainForm::WelcomeTextAnchorClick(const QString &link)
{
    ShowWebpage(link);
}
