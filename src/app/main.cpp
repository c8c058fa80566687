#include "AppWindows.h"
#include "cli/CommandLine.h"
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

#include <cstdio>

namespace {

// What both the window and the command line need: the names that place the data folder, and the
// system language's translation when the program carries one (otherwise the English source texts).
void setUpApplication(QTranslator &translator)
{
    if (translator.load(QLocale(), QStringLiteral("quorble"), QStringLiteral("_"), QStringLiteral(":/i18n")))
        QCoreApplication::installTranslator(&translator);
    QCoreApplication::setApplicationName(QStringLiteral("quorble"));
    // No display name: the platform would append it to every caption ("Quorble - v1.0.0.9 — Quorble").
    QCoreApplication::setOrganizationName(QStringLiteral("Fernwick Software"));
}

int runCommandLine(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QTranslator translator;
    setUpApplication(translator);
    const CommandLine::Environment environment{
        ProgramContext().version,
        [] { return ProgramPaths::forExecutableDir(QCoreApplication::applicationDirPath()).settingsFile; }};
    const CommandOutcome outcome = CommandLine::run(QCoreApplication::arguments(), environment);
    const QByteArray err = outcome.standardError.toLocal8Bit();
    std::fwrite(err.constData(), 1, size_t(err.size()), stderr);
    const QByteArray &out = outcome.standardOutput;
    if (std::fwrite(out.constData(), 1, size_t(out.size()), stdout) != size_t(out.size()) || std::fflush(stdout) != 0) {
        std::fputs("quorble: cannot write to standard output\n", stderr);
        return CommandLine::FileError;
    }
    return outcome.exitCode;
}

int runWindow(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QTranslator translator;
    setUpApplication(translator);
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

} // namespace

int main(int argc, char *argv[])
{
    // Decided before any application object exists: --help, --version and "generate" need no display,
    // and QApplication would load the platform plug-in, which fails without one.
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    return CommandLine::startsWindow(arguments) ? runWindow(argc, argv) : runCommandLine(argc, argv);
}
