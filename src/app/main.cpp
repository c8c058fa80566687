#include "AppWindows.h"
#include "SingleInstance.h"
#include "desktop/WidgetDesktop.h"
#include "mainwindow/MainWindow.h"
#include "program/ProgramContext.h"
#include "widgets/DarkStyle.h"

#include <QApplication>
#include <QFileInfo>
#include <QIcon>
#include <QLocale>
#include <QTranslator>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    // The system language's translation when the program carries one; otherwise none, and the
    // English source texts show.
    QTranslator translator;
    if (translator.load(QLocale(), QStringLiteral("quorble"), QStringLiteral("_"), QStringLiteral(":/i18n")))
        QCoreApplication::installTranslator(&translator);
    QApplication::setApplicationName(QStringLiteral("quorble"));
    // No display name: the platform would append it to every caption ("Quorble - v1.0.0.9 — Quorble").
    QApplication::setOrganizationName(QStringLiteral("Fernwick Software"));
    // After the names: an installed copy keeps its files in the data folder they name.
    const ProgramContext context = ProgramContext::forExecutableDir(QCoreApplication::applicationDirPath());
    QApplication::setApplicationVersion(context.version);
    // Matches the installed launcher entry, so the desktop shows its icon and groups the windows.
    QGuiApplication::setDesktopFileName(QStringLiteral(QUORBLE_APP_ID));
    // The theme's copy when installed, the built-in SVG otherwise; both stay sharp at any scale.
    QApplication::setWindowIcon(
        QIcon::fromTheme(QStringLiteral(QUORBLE_APP_ID), QIcon(QStringLiteral(":/icons/quorble.svg"))));
    applyDarkStyle(app);

    WidgetDesktop desktop;
    // One copy per set of files; a second start brings this copy's window forward and ends.
    SingleInstance instance(QFileInfo(context.paths.settingsFile).absolutePath());
    if (!instance.claimOrTell(desktop))
        return instance.exitCode();
    AppWindows windows(context, desktop);
    instance.bringForwardOnRequest(&windows.mainWindow());
    windows.mainWindow().show();
    return app.exec();
}
