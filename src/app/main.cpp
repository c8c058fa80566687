#include "AppWindows.h"
#include "core/cli/CommandLine.h"
#include "core/program/ProgramContext.h"
#include "gui/desktop/WidgetDesktop.h"
#include "gui/mainwindow/MainWindow.h"
#include "gui/widgets/AccessibleControls.h"
#include "gui/widgets/AppFont.h"
#include "gui/widgets/BundledIcon.h"
#include "gui/widgets/DarkStyle.h"
#include "QuitSignals.h"
#include "SingleInstance.h"
#include "StartupOptions.h"
#include "Translations.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QIcon>
#include <QLibraryInfo>
#include <QLocale>
#include <QTemporaryDir>

#include <csignal>
#include <cstdio>
#include <optional>

// Unregisters the built-in icons and pictures, so every icon comes out empty: a start that measures
// what they cost. Outside any namespace, as the resource macro requires.
static void dropBuiltInPictures()
{
    Q_CLEANUP_RESOURCE(quorble_resources);
}

namespace {

// The user's language, when the program carries it (otherwise the English source texts), for the
// program's texts and Qt's own.
Translations systemTranslations()
{
    return Translations(QLocale::system(), QLibraryInfo::path(QLibraryInfo::TranslationsPath));
}

// What both the window and the command line need: the names that place the data folder.
void setUpApplication()
{
    QCoreApplication::setApplicationName(QStringLiteral("quorble"));
    // No display name: the platform would append it to every caption ("Quorble - v1.0.0.9 — Quorble").
    QCoreApplication::setOrganizationName(QStringLiteral("Fernwick Software"));
}

int runCommandLine(const QStringList &arguments)
{
    // The arguments as given, not as the toolkit decodes them: it would turn bytes that are not
    // UTF-8 into replacement characters and drop a leading byte-order mark.
    int argc = 1;
    char name[] = "quorble";
    char *argv[] = {name, nullptr};
    QCoreApplication app(argc, argv);
    const Translations translations = systemTranslations();
    setUpApplication();
    const CommandLine::Environment environment{
        ProgramContext().version,
        [] { return ProgramPaths::forExecutableDir(QCoreApplication::applicationDirPath()).settingsToRead(); }};
    const CommandOutcome outcome = CommandLine::run(arguments, environment);
    const QByteArray err = outcome.standardError.toLocal8Bit();
    std::fwrite(err.constData(), 1, size_t(err.size()), stderr);
    const QByteArray &out = outcome.standardOutput;
    if (std::fwrite(out.constData(), 1, size_t(out.size()), stdout) != size_t(out.size()) || std::fflush(stdout) != 0) {
        std::fputs("quorble: cannot write to standard output\n", stderr);
        return CommandLine::FileError;
    }
    return outcome.exitCode;
}

// A copy in a folder it cannot write reads what the user had there and saves it in the data folder
// from now on; the user hears of it once, when that happens.
void tellAboutAdoptedFiles(const ProgramPaths &paths, Desktop &desktop)
{
    const Adoption adoption = adoptFilesBesideExecutable(paths);
    for (const Failure &failure : adoption.failures)
        desktop.error(failure.message);
    const QStringList &adopted = adoption.adopted;
    if (adopted.isEmpty())
        return;
    desktop.warning(QCoreApplication::translate("main", "Quorble cannot save files in its folder %1. Your settings "
                                                        "and saved messages were read from there and are saved in "
                                                        "%2 from now on.")
                        .arg(QDir::toNativeSeparators(paths.programDir),
                             QDir::toNativeSeparators(QFileInfo(adopted.constFirst()).absolutePath())));
}

// What the windows get told in a start that leaves ingredients out: no settings file to read (its
// place is an empty folder, so nothing is found there) and no web address to fetch from (every
// request ends at once).
ProgramContext windowContext(ProgramContext context, const StartupOptions &options, const QString &emptyDir)
{
    if (!options.settingsFile)
        context.paths.settingsFile = emptyDir + QStringLiteral("/quorble.ini");
    if (!options.network)
        context.maker = MakerAddresses::forBase(QStringLiteral("left-out:"));
    return context;
}

int runWindow(int argc, char *argv[])
{
    const StartupOptions options = StartupOptions::fromEnvironment();
    if (!options.isValid()) {
        std::fprintf(stderr, "quorble: QUORBLE_BENCH_OFF: %s\n", qPrintable(options.problems()));
        return 2;
    }
    QApplication app(argc, argv);
    const Translations translations = systemTranslations();
    setUpApplication();
    // After the names: an installed copy keeps its files in the data folder they name.
    const ProgramContext context = ProgramContext::forExecutableDir(QCoreApplication::applicationDirPath());
    QApplication::setApplicationVersion(context.version);
    // Matches the installed launcher entry, so the desktop shows its icon and groups the windows.
    QGuiApplication::setDesktopFileName(QStringLiteral(QUORBLE_APP_ID));
    if (!options.icons)
        dropBuiltInPictures();
    // The theme's copy when installed, otherwise the built-in bitmaps drawn at the sizes the window
    // system asks for.
    QIcon builtInIcon;
    for (const int size : {16, 24, 32, 48, 64, 128})
        builtInIcon.addPixmap(bundledPixmap(QStringLiteral(":/icons/quorble-%1.png").arg(size)));
    QApplication::setWindowIcon(QIcon::fromTheme(QStringLiteral(QUORBLE_APP_ID), builtInIcon));
    applyDarkStyle(app, options.darkStyle, options.appFont);
    // Before any window exists, so screen readers never meet a link or a named list box the plain way.
    installAccessibleControls();
    if (!options.appFont)
        app.setProperty(kDefaultFontProperty, true);

    WidgetDesktop desktop;
    // One copy per set of files; a second start brings this copy's window forward and ends.
    SingleInstance instance(QFileInfo(context.paths.settingsFile).absolutePath());
    if (!instance.claimOrTell(desktop))
        return instance.exitCode();
    tellAboutAdoptedFiles(context.paths, desktop);
    std::optional<QTemporaryDir> emptyDir;
    if (!options.settingsFile)
        emptyDir.emplace();
    AppWindows windows(windowContext(context, options, emptyDir ? emptyDir->path() : QString()), desktop,
                       MainWindow::Build::CodeGeneratorAfterFirstPaint, options);
    instance.bringForwardOnRequest(&windows.mainWindow());
    // SIGTERM and SIGINT close the window as its close button does, without a question: the event
    // loops are told to end first, so no box opened on the way (a failed save) can hold the program.
    QuitSignals quitSignals;
    QObject::connect(&quitSignals, &QuitSignals::quitRequested, &app, [&windows] {
        QCoreApplication::exit(0); // not quit(): that would close the window first, asking about the code
        windows.mainWindow().quitWithoutAsking();
    });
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
        arguments << CommandLine::decodeArgument(QByteArray(argv[i]));
    // A write past the file size limit fails with its error, which every save reports, instead of
    // ending the program.
    std::signal(SIGXFSZ, SIG_IGN);
    return CommandLine::startsWindow(arguments) ? runWindow(argc, argv) : runCommandLine(arguments);
}
