#include "app/globals.h"
#include "common/WidgetDesktop.h"
#include "messages/TTitlesForm.h"
#include "online/TVersionForm.h"
#include "ui/DarkStyle.h"
#include "ui/TAboutForm.h"
#include "ui/TMainForm.h"

#include <QApplication>
#include <QIcon>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("quorble"));
    // No display name: the platform would append it to every caption ("Quorble - v1.0.0.9 — Quorble").
    QApplication::setOrganizationName(QStringLiteral("Fernwick Software"));
    QApplication::setApplicationVersion(SOFTVERSION);
    // Matches the installed launcher entry, so the desktop shows its icon and groups the windows.
    QGuiApplication::setDesktopFileName(QStringLiteral(QUORBLE_APP_ID));
    // The theme's copy when installed, the built-in SVG otherwise; both stay sharp at any scale.
    QApplication::setWindowIcon(
        QIcon::fromTheme(QStringLiteral(QUORBLE_APP_ID), QIcon(QStringLiteral(":/icons/quorble.svg"))));
    applyDarkStyle(app);

    WidgetDesktop desktop;
    Desktop::install(&desktop);
    initGlobals(QCoreApplication::applicationDirPath());

    // The dialogs take over the main window's look and read their files once it exists.
    TMainForm mainForm;
    TTitlesForm titlesForm(&mainForm);
    TitlesForm = &titlesForm;
    TVersionForm versionForm(&mainForm);
    VersionForm = &versionForm;
    TAboutForm aboutForm(&mainForm);
    AboutForm = &aboutForm;

    mainForm.show();
    const int rc = app.exec();
    Desktop::install(nullptr);
    return rc;
}
