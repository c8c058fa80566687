#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

#include <functional>

// What one run of the command line produced; main() hands it to the process's streams.
struct CommandOutcome
{
    int exitCode = 0;
    QByteArray standardOutput;
    QString standardError;
};

// The program without its window: --help, --version and "generate", which prints the code "Generate
// Code" makes. Nothing here needs a display or the network.
namespace CommandLine {

enum ExitCode : int { Success = 0, UsageError = 2, CheckFailed = 3, FileError = 4 };

struct Environment
{
    QString version;
    // The program's own settings file. Asked only by a "generate" without --settings: finding it
    // probes the program's folder.
    std::function<QString()> ownSettingsFile;
};

// Whether `arguments` (the program's path first) open the window: no arguments, or only the toolkit's
// own single-dash options such as "-platform xcb" or "-style fusion", which the window has always
// taken. Any other single-dash word is the command line's, which refuses it.
bool startsWindow(const QStringList &arguments);

// One argument as the program was given it: UTF-8, where each byte that is not part of valid UTF-8
// becomes the lone surrogate U+DC80 + byte, which valid UTF-8 never produces. run() then refuses the
// option it spoils instead of taking a replacement character for the user's text or file name. A
// leading byte-order mark is kept as a character.
QString decodeArgument(const QByteArray &bytes);

CommandOutcome run(const QStringList &arguments, const Environment &environment);

QString versionLine(const QString &version);     // "Quorble 1.0.0.9"
QString summary();                               // one line: what the program makes
QString helpText(const QString &version);        // --help: the program and every option
QString commandHelpText(const QString &version); // generate --help: the command's options and their defaults
// How "generate" picks each setting's value and reports the window's hints; for its help and the man page.
QString commandDetails();
QList<QPair<int, QString>> exitCodes(); // each exit code and when it happens

} // namespace CommandLine
