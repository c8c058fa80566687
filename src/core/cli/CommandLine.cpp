#include "cli/CommandLine.h"

#include "cli/CommandLineOptions.h"
#include "embed/ContentSecurityPolicy.h"
#include "embed/EmbedGenerator.h"
#include "embed/EmbedOutput.h"
#include "embed/InlineScript.h"
#include "files/SafeFile.h"
#include "settings/SettingsModel.h"
#include "settings/SettingsStore.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFileInfo>

#include <optional>

namespace {

using CommandLineOptions::Action;
using CommandLineOptions::Option;

// The settings file is read whole before the reader takes it apart; the reader's own limit.
constexpr qint64 kMaxSettingsBytes = 16 * 1024 * 1024;
constexpr int kHelpWidth = 79;
constexpr int kHelpIndent = 28;

QString translated(const char *text)
{
    return QCoreApplication::translate("CommandLine", text);
}

QString dashed(const Option &option)
{
    QStringList parts;
    for (const QString &name : option.names)
        parts << (name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + name;
    QString text = parts.join(QStringLiteral(", "));
    if (option.takesValue())
        text += QLatin1Char(' ') + translated(option.valueName);
    return text;
}

// `text` broken into lines of at most `width` characters at spaces.
QStringList wrapped(const QString &text, int width)
{
    QStringList lines;
    QString line;
    for (const QString &word : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        if (!line.isEmpty() && line.size() + 1 + word.size() > width) {
            lines << line;
            line.clear();
        }
        line += (line.isEmpty() ? QString() : QStringLiteral(" ")) + word;
    }
    if (!line.isEmpty())
        lines << line;
    return lines;
}

CommandOutcome usageError(const QString &text)
{
    return {CommandLine::UsageError,
            {},
            QStringLiteral("quorble: %1\n%2\n")
                .arg(text, QCoreApplication::translate("CommandLine", "Try \"quorble --help\" for more information."))};
}

CommandOutcome fileError(const QString &text)
{
    return {CommandLine::FileError, {}, QStringLiteral("quorble: %1\n").arg(text)};
}

// A setting given on the command line: its row in the settings table and the value it takes.
struct Override
{
    const Option *option;
    const SettingsModel::Setting *setting;
    QVariant value;
};

// The overrides the parsed options ask for, or the usage error they make.
std::optional<CommandOutcome> collectOverrides(const QCommandLineParser &parser, QList<Override> *overrides)
{
    for (const Option &option : CommandLineOptions::table()) {
        if (option.key.isEmpty() || !parser.isSet(option.longName()))
            continue;
        const SettingsModel::Setting *setting = SettingsModel::find(option.key);
        Q_ASSERT_X(setting, "CommandLine", qPrintable(option.key));
        if (!setting)
            continue;
        QVariant value;
        switch (option.action) {
        case Action::TurnOn:
        case Action::TurnOff:
            value = option.action == Action::TurnOn;
            for (const Override &earlier : std::as_const(*overrides)) {
                if (earlier.setting == setting)
                    return usageError(QCoreApplication::translate("CommandLine", "%1 and %2 contradict each other.")
                                          .arg(dashed(*earlier.option), dashed(option)));
            }
            break;
        case Action::SetValue: {
            if (setting->kind() == SettingsModel::Kind::TextList) {
                value = parser.values(option.longName()); // one value per time the option is given
                break;
            }
            const QString text = parser.values(option.longName()).constLast(); // the last one given wins
            if (!option.choices) {
                value = text;
                break;
            }
            const qsizetype index = option.choices().indexOf(text);
            if (index < 0 || !setting->accepts(int(index)))
                return usageError(QCoreApplication::translate("CommandLine", "Invalid value \"%1\" for --%2. %3")
                                      .arg(text, option.longName(), option.helpText()));
            value = int(index);
            break;
        }
        default:
            continue;
        }
        overrides->append({&option, setting, value});
    }
    return std::nullopt;
}

CommandOutcome generate(const QCommandLineParser &parser, const CommandLine::Environment &environment)
{
    const QString format = parser.isSet(QStringLiteral("format")) ? parser.value(QStringLiteral("format"))
                                                                  : CommandLineOptions::inlineFormat();
    if (format != CommandLineOptions::inlineFormat() && format != CommandLineOptions::scriptFormat())
        return usageError(
            QCoreApplication::translate("CommandLine", "Invalid value \"%1\" for --format. Use \"%2\" or \"%3\".")
                .arg(format, CommandLineOptions::inlineFormat(), CommandLineOptions::scriptFormat()));
    // The hash is of the inline element's text; a file of its own is allowed by its address instead.
    const bool csp = parser.isSet(QStringLiteral("csp"));
    if (csp && format == CommandLineOptions::scriptFormat())
        return usageError(QCoreApplication::translate("CommandLine", "--csp describes the inline code; it cannot be "
                                                                     "used with --format %1.")
                              .arg(CommandLineOptions::scriptFormat()));
    QList<Override> overrides;
    if (const std::optional<CommandOutcome> error = collectOverrides(parser, &overrides))
        return *error;

    // A file the user named must be there; the program's own file may not exist yet, which means defaults.
    const bool named = parser.isSet(QStringLiteral("settings"));
    const QString settingsPath = named ? parser.value(QStringLiteral("settings")) : environment.ownSettingsFile();
    if (named || QFileInfo::exists(settingsPath)) {
        QByteArray bytes;
        QString error;
        if (readWholeFile(settingsPath, &bytes, kMaxSettingsBytes, &error) != ReadStatus::Ok)
            return fileError(error);
    }
    EmbedSettings settings = SettingsStore::load(settingsPath, QString()).settings;
    for (const Override &o : std::as_const(overrides))
        o.setting->setIn(settings, o.value);

    const EmbedResult result = EmbedGenerator::generate(settings);
    if (result.failure != EmbedFailure::None)
        return {CommandLine::CheckFailed, {}, EmbedGenerator::warningText(result.failure) + QLatin1Char('\n')};
    const QString code =
        format == CommandLineOptions::scriptFormat() ? EmbedOutput::scriptBody(result.code) : result.code;
    // One line of text: the code and a line feed, UTF-8 without a byte-order mark.
    const QByteArray bytes = code.toUtf8() + '\n';
    QByteArray policy;
    if (csp) {
        for (const QString &line : ContentSecurityPolicy::policyLines(InlineScript::find(result.code)))
            policy += line.toUtf8() + '\n';
    }
    if (!parser.isSet(QStringLiteral("output")))
        return {CommandLine::Success, bytes + policy, {}};
    QString error;
    if (!writeFileAtomically(parser.value(QStringLiteral("output")), bytes, &error))
        return fileError(error);
    return {CommandLine::Success, policy, {}};
}

} // namespace

namespace CommandLine {

bool startsWindow(const QStringList &arguments)
{
    if (arguments.size() <= 1)
        return true;
    // The toolkit's options are one dash and a word; ours are one dash and a letter, or two dashes.
    const QString &first = arguments.at(1);
    return first.size() > 2 && first.at(0) == QLatin1Char('-') && first.at(1).isLetter();
}

CommandOutcome run(const QStringList &arguments, const Environment &environment)
{
    QCommandLineParser parser;
    for (const Option &option : CommandLineOptions::table()) {
        parser.addOption(option.takesValue()
                             ? QCommandLineOption(option.names, option.helpText(), translated(option.valueName))
                             : QCommandLineOption(option.names, option.helpText()));
    }
    if (!parser.parse(arguments))
        return usageError(parser.errorText());
    if (parser.isSet(QStringLiteral("help")))
        return {Success, helpText(environment.version).toUtf8(), {}};
    if (parser.isSet(QStringLiteral("version")))
        return {Success, (versionLine(environment.version) + QLatin1Char('\n')).toUtf8(), {}};

    const QStringList positional = parser.positionalArguments();
    if (positional.isEmpty())
        return usageError(
            QCoreApplication::translate("CommandLine", "No command given; the options need the command \"%1\".")
                .arg(CommandLineOptions::commandName()));
    if (positional.constFirst() != CommandLineOptions::commandName())
        return usageError(
            QCoreApplication::translate("CommandLine", "Unknown command \"%1\".").arg(positional.constFirst()));
    if (positional.size() > 1)
        return usageError(
            QCoreApplication::translate("CommandLine", "Unexpected argument \"%1\".").arg(positional.at(1)));
    return generate(parser, environment);
}

QString versionLine(const QString &version)
{
    return QStringLiteral("Quorble %1").arg(version);
}

QString summary()
{
    return QCoreApplication::translate(
        "CommandLine", "makes a script that flashes a message in a web page's tab title while visitors look away");
}

QString helpText(const QString &version)
{
    QString text = versionLine(version) + QStringLiteral(" - ") + summary() + QStringLiteral("\n\n");
    const QString command = CommandLineOptions::commandName();
    const QString lead = QCoreApplication::translate("CommandLine", "Usage:");
    const QString pad(lead.size(), QLatin1Char(' '));
    const auto usage = [](const QString &line) { return line.leftJustified(28); };
    text +=
        QStringLiteral("%1 %2%3\n")
            .arg(lead, usage(QStringLiteral("quorble")), QCoreApplication::translate("CommandLine", "open the window"));
    text += QStringLiteral("%1 %2%3\n")
                .arg(pad, usage(QStringLiteral("quorble %1 [options]").arg(command)),
                     QCoreApplication::translate("CommandLine", "print the embed code"));
    text += QStringLiteral("%1 quorble --help | --version\n\n").arg(pad);
    for (const QString &line :
         wrapped(QCoreApplication::translate("CommandLine",
                                             "\"%1\" prints the one-line code that \"Generate Code\" puts in the "
                                             "window, for the settings of the settings file and the options given.")
                     .arg(command),
                 kHelpWidth))
        text += line + QLatin1Char('\n');
    text += QLatin1Char('\n') + QCoreApplication::translate("CommandLine", "Options:") + QLatin1Char('\n');
    for (const Option &option : CommandLineOptions::table()) {
        QString names = QStringLiteral("  ") +
                        (option.names.constFirst().size() == 1 ? QString() : QStringLiteral("    ")) + dashed(option);
        const QStringList lines = wrapped(option.helpText(), kHelpWidth - kHelpIndent);
        if (names.size() > kHelpIndent - 2) {
            text += names + QLatin1Char('\n');
            names.clear();
        }
        for (const QString &line : lines) {
            text += names.leftJustified(kHelpIndent) + line + QLatin1Char('\n');
            names.clear();
        }
    }
    text += QLatin1Char('\n') + QCoreApplication::translate("CommandLine", "Exit status:") + QLatin1Char('\n');
    for (const auto &[code, meaning] : exitCodes())
        text += QStringLiteral("  %1  %2\n").arg(code).arg(meaning);
    return text;
}

QList<QPair<int, QString>> exitCodes()
{
    return {
        {Success, QCoreApplication::translate("CommandLine", "success")},
        {UsageError, QCoreApplication::translate("CommandLine", "the command line is wrong")},
        {CheckFailed, QCoreApplication::translate(
                          "CommandLine", "a check of \"Generate Code\" failed; its warning goes to standard error")},
        {FileError, QCoreApplication::translate(
                        "CommandLine", "a file cannot be read or written; the message names it and the reason")},
    };
}

} // namespace CommandLine
