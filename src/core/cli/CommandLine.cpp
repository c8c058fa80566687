/*
 * Runs the program's command line: `run` builds a QCommandLineParser from the options table and
 * screens the arguments. It then answers --help or --version, or calls `generate` for the one
 * command. `generate` loads the settings file and lays the option overrides over it. It then makes
 * the embed code and sends it to standard output or to the --output file. Every result is a
 * CommandOutcome holding an exit status, the bytes for standard output and the text for standard
 * error. `startsWindow` decides beforehand whether the arguments only carry toolkit options.
 * `decodeArgument` maps each undecodable byte to a lone surrogate, which `holdsInvalidBytes` later
 * detects.
 */
#include "core/cli/CommandLine.h"

#include "core/cli/CommandLineOptions.h"
#include "core/embed/ContentSecurityPolicy.h"
#include "core/embed/EmbedGenerator.h"
#include "core/embed/EmbedOutput.h"
#include "core/embed/FieldRules.h"
#include "core/embed/InlineScript.h"
#include "core/files/SafeFile.h"
#include "core/settings/SettingsModel.h"
#include "core/settings/SettingsStore.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <functional>
#include <optional>
#include <sys/stat.h>

namespace {

using CommandLineOptions::Action;
using CommandLineOptions::Option;

// The settings file is read whole before the reader takes it apart; the reader's own limit.
constexpr qint64 kMaxSettingsBytes = 16LL * 1024 * 1024;
// Help lines end by column 79 and option descriptions start at column 28, so `optionEntries` wraps
// descriptions at 79 - 28 = 51 characters.
constexpr int kHelpWidth = 79;
constexpr int kHelpIndent = 28;

QString translated(const char *text)
{
    return QCoreApplication::translate("CommandLine", text);
}

// Gives an option as it reads in help and messages: one-letter names get one dash and longer names
// two, followed by the translated value name. For example, names {o, output} with value name FILE
// give "-o, --output FILE".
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
    // Runs of spaces collapse, and a word longer than `width` gets a line to itself instead of
    // being cut. For example, "aa bb cc" at width 5: "aa" + " bb" makes 5, which fits, then "cc"
    // would make 8, so the result is "aa bb" and "cc".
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

// Has nothing for standard output; standard error gets the message and a pointer to --help.
CommandOutcome usageError(const QString &text)
{
    return {CommandLine::UsageError,
            {},
            QStringLiteral("quorble: %1\n%2\n")
                .arg(text, QCoreApplication::translate("CommandLine", "Try \"quorble --help\" for more information."))};
}

// Puts the message alone on standard error, without the --help pointer that usage errors carry.
CommandOutcome fileError(const QString &text)
{
    return {CommandLine::FileError, {}, QStringLiteral("quorble: %1\n").arg(text)};
}

// The toolkit's own options that open the window, and whether each takes a value; nullopt for any
// other word. Written "-name value" or "-name=value".
std::optional<bool> toolkitOption(const QString &argument)
{
    static const QStringList withValue{QStringLiteral("platform"),      QStringLiteral("platformpluginpath"),
                                       QStringLiteral("platformtheme"), QStringLiteral("plugin"),
                                       QStringLiteral("qmljsdebugger"), QStringLiteral("qwindowgeometry"),
                                       QStringLiteral("qwindowicon"),   QStringLiteral("qwindowtitle"),
                                       QStringLiteral("session"),       QStringLiteral("style"),
                                       QStringLiteral("stylesheet"),    QStringLiteral("display"),
                                       QStringLiteral("geometry"),      QStringLiteral("name"),
                                       QStringLiteral("title"),         QStringLiteral("visual"),
                                       QStringLiteral("ncols")};
    static const QStringList withoutValue{QStringLiteral("reverse"), QStringLiteral("widgetcount"),
                                          QStringLiteral("nograb"),  QStringLiteral("dograb"),
                                          QStringLiteral("sync"),    QStringLiteral("cmap")};
    // Only one-dash words of three or more characters can qualify, so "-x", "-" and every "--name"
    // give nullopt.
    if (argument.size() < 3 || argument.at(0) != QLatin1Char('-') || argument.at(1) == QLatin1Char('-'))
        return std::nullopt;
    // The name stops at the first "=", so "-style=fusion" and "-style fusion" both look up
    // "style".
    const QString name = argument.mid(1).section(QLatin1Char('='), 0, 0);
    if (withValue.contains(name))
        return true;
    // A valueless option written with "=" is not accepted, so "-sync=1" gives nullopt.
    if (withoutValue.contains(name) && !argument.contains(QLatin1Char('=')))
        return false;
    return std::nullopt;
}

// A byte the program was given that is not valid UTF-8 (see CommandLine::decodeArgument).
bool holdsInvalidBytes(const QString &text)
{
    // `decodeArgument` stores a bad byte as 0xDC00 plus the byte, and such bytes are 0x80 or more,
    // so they land in 0xDC80-0xDCFF. Decoded valid input never contains these, because surrogate
    // code points are rejected there.
    return std::any_of(text.cbegin(), text.cend(),
                       [](QChar c) { return c.unicode() >= 0xdc80 && c.unicode() <= 0xdcff; });
}

// The first word that looks like an option written with one dash ("-help", "-output"), which the
// command line never takes; values of options are skipped, so "--message -hello" stays a message.
std::optional<CommandOutcome> singleDashWord(const QStringList &arguments)
{
    // Index 0 is the program name; after "--" every word is positional, so the scan stops there.
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString &a = arguments.at(i);
        if (a == QLatin1String("--"))
            break;
        if (a.startsWith(QLatin1String("--"))) {
            const QString name = a.mid(2).section(QLatin1Char('='), 0, 0);
            const auto &table = CommandLineOptions::table();
            const bool takesValue = std::any_of(table.cbegin(), table.cend(), [&](const Option &o) {
                return o.takesValue() && o.names.contains(name);
            });
            // A table option written without "=" takes the next word as its value, and that word
            // is stepped over.
            if (takesValue && !a.contains(QLatin1Char('=')))
                ++i;
            continue;
        }
        // Only "-" followed by a letter and at least one more character counts, so "-o", "-5x" and
        // "-" are left to the parser.
        if (a.size() <= 2 || a.at(0) != QLatin1Char('-') || !a.at(1).isLetter())
            continue;
        const QString name = a.mid(1).section(QLatin1Char('='), 0, 0);
        const auto &table = CommandLineOptions::table();
        // Suggests the same name with two dashes when some option has it as its long name, and
        // --help otherwise. For example, "-output=x" reports "-output" and suggests "--output".
        const bool known = std::any_of(table.cbegin(), table.cend(),
                                       [&](const Option &o) { return o.names.size() > 0 && o.longName() == name; });
        const QString suggestion = QStringLiteral("--") + (known ? name : QStringLiteral("help"));
        return usageError(QCoreApplication::translate("CommandLine", "Unknown option \"%1\". Did you mean \"%2\"?")
                              .arg(a.section(QLatin1Char('='), 0, 0), suggestion));
    }
    return std::nullopt;
}

// An option value or word the program was given in bytes that are not valid UTF-8.
std::optional<CommandOutcome> invalidBytes(const QCommandLineParser &parser)
{
    // Checks only the value-taking options that were given; the first offender in table order
    // decides the message.
    for (const Option &option : CommandLineOptions::table()) {
        if (!option.takesValue() || !parser.isSet(option.longName()))
            continue;
        const QStringList values = parser.values(option.longName());
        if (std::none_of(values.cbegin(), values.cend(), holdsInvalidBytes))
            continue;
        // The two file-naming options get their own message, because such a name could not be used
        // to reach the file at all.
        const bool fileName =
            option.longName() == QLatin1String("settings") || option.longName() == QLatin1String("output");
        return usageError(fileName ? QCoreApplication::translate(
                                         "CommandLine", "The file name given with --%1 is not valid UTF-8; Quorble "
                                                        "reads and writes only files whose names are.")
                                         .arg(option.longName())
                                   : QCoreApplication::translate("CommandLine", "The value of --%1 is not valid UTF-8.")
                                         .arg(option.longName()));
    }
    // Words that are not option values are checked after every option.
    const QStringList positional = parser.positionalArguments();
    if (std::any_of(positional.cbegin(), positional.cend(), holdsInvalidBytes))
        return usageError(QCoreApplication::translate("CommandLine", "An argument is not valid UTF-8."));
    return std::nullopt;
}

// Why `output` must not be written, if it must not: only a regular file or a path that does not exist
// yet is replaced by the code, never a device, a FIFO or a folder (a save would put a file in its
// place), nor the settings file the code is made from, whatever name reaches it.
std::optional<QString> refusedOutput(const QString &output, const QString &settingsPath)
{
    struct stat target = {};
    if (::stat(QFile::encodeName(output).constData(), &target) != 0)
        return std::nullopt; // a new file, or a folder that is missing, which the write reports
    const auto refuse = [&](const QString &reason) {
        return QCoreApplication::translate("SafeFile", "Cannot create file \"%1\". %2")
            .arg(QDir::toNativeSeparators(output), reason);
    };
    // A folder is refused by name.
    if (S_ISDIR(target.st_mode))
        return refuse(QCoreApplication::translate("SafeFile", "It is a folder."));
    // Devices, FIFOs, sockets and other non-regular files are refused.
    if (!S_ISREG(target.st_mode))
        return refuse(QCoreApplication::translate("SafeFile", "It is not a regular file."));
    struct stat settings = {};
    // Matching device and inode catches the settings file under any other name, such as a relative
    // path, a symlink or a hard link. If the settings file cannot be stat'ed, no match is made.
    if (::stat(QFile::encodeName(settingsPath).constData(), &settings) == 0 && settings.st_dev == target.st_dev &&
        settings.st_ino == target.st_ino)
        return refuse(QCoreApplication::translate("CommandLine", "It is the settings file the code is made from."));
    return std::nullopt;
}

// A setting given on the command line: its row in the settings table and the value it takes.
struct Override
{
    // Row of the options table that asked for the value; used to name both sides of a
    // contradiction.
    const Option *option;
    // Points into SettingsModel's table, so two overrides of one setting compare equal by address.
    const SettingsModel::Setting *setting;
    // Holds a bool for on/off options, a QStringList for text lists, a QString for free text, or
    // the index of the chosen entry as an int.
    QVariant value;
};

// The overrides the parsed options ask for, or the usage error they make.
std::optional<CommandOutcome> collectOverrides(const QCommandLineParser &parser, QList<Override> *overrides)
{
    for (const Option &option : CommandLineOptions::table()) {
        // Options tied to no setting (such as help and version) and options not given are skipped.
        if (!option.setting || !parser.isSet(option.longName()))
            continue;
        const SettingsModel::Setting *setting = &SettingsModel::setting(*option.setting);
        QVariant value;
        switch (option.action) {
        case Action::TurnOn:
        case Action::TurnOff:
            value = option.action == Action::TurnOn;
            // Each table row is visited once, so an earlier override of the same setting comes
            // from a different row. An example is an on switch and an off switch both given, which
            // is refused instead of letting one win.
            for (const Override &earlier : std::as_const(*overrides)) {
                if (earlier.setting == setting)
                    return usageError(QCoreApplication::translate("CommandLine", "%1 and %2 contradict each other.")
                                          .arg(dashed(*earlier.option), dashed(option)));
            }
            break;
        case Action::SetValue: {
            // Every given value of a text list is kept. For the language messages, each value must
            // parse as a language entry, and the first one that does not is reported.
            if (setting->kind() == SettingsModel::Kind::TextList) {
                const QStringList texts = parser.values(option.longName()); // one per time the option is given
                for (const QString &text : texts) {
                    if (option.setting == SettingKey::LanguageMessages && !EmbedGenerator::languageEntry(text))
                        return usageError(
                            QCoreApplication::translate("CommandLine",
                                                        "Invalid value \"%1\" for --%2. Use TAG=TEXT with a language "
                                                        "tag such as de, fr-CA or zh-Hant, and a text.")
                                .arg(text, option.longName()));
                }
                value = texts;
                break;
            }
            const QString text = parser.values(option.longName()).constLast(); // the last one given wins
            if (!option.choices) {
                value = text;
                break;
            }
            // The text must match one of the option's choices exactly and is stored as its index.
            // If the text is unknown, or the setting does not accept that index, the option's help
            // text is quoted.
            const qsizetype index = option.choices().indexOf(text);
            if (index < 0 || !setting->accepts(int(index)))
                return usageError(QCoreApplication::translate("CommandLine", "Invalid value \"%1\" for --%2. %3")
                                      .arg(text, option.longName(), option.helpText()));
            value = int(index);
            break;
        }
        // Any other action leaves no override.
        default:
            continue;
        }
        // Overrides are appended in table order, which is the order they are later applied in.
        overrides->append({&option, setting, value});
    }
    return std::nullopt;
}

// The option that gives the setting with file key `key` its value; null when none does.
const Option *valueOption(const QString &key)
{
    const auto &table = CommandLineOptions::table();
    // Only value-setting options match, by the setting's file key, so a generator failure key
    // leads back to the option that sets it.
    const auto found = std::find_if(table.cbegin(), table.cend(), [&](const Option &o) {
        return o.action == Action::SetValue && o.setting && settingName(*o.setting) == key;
    });
    return found == table.cend() ? nullptr : &*found;
}

// Where each setting's value came from, so a message can say where to change it.
struct SettingSources
{
    // Points at `generate`'s override list, which must outlive every `label` call.
    const QList<Override> *overrides;
    QString settingsFile; // the file read; empty when there was none

    // The option, and when the value is the settings file's, the file's key and the file:
    // "--redirect" or "--redirect (RedirectEdit in "site/quorble.ini")".
    QString label(const Option &option) const
    {
        QString name = QStringLiteral("--") + option.longName();
        // A setting given on the command line is named by its option alone. So is one with no file
        // read or no setting behind the option.
        const bool given = std::any_of(overrides->cbegin(), overrides->cend(),
                                       [&](const Override &o) { return o.setting->id == option.setting; });
        if (given || settingsFile.isEmpty() || !option.setting)
            return name;
        return QCoreApplication::translate("CommandLine", "%1 (%2 in \"%3\")")
            .arg(name, settingName(*option.setting), QDir::toNativeSeparators(settingsFile));
    }
};

// The hints the window shows beside its fields that do not stop "Generate Code", one line each, in
// the order of the options.
QString fieldWarnings(const EmbedSettings &settings, const SettingSources &sources)
{
    const QList<FieldRules::Field> fields = FieldRules::fields();
    QString text;
    for (const Option &option : CommandLineOptions::table()) {
        // Only value-setting options are considered, so each warning can name the option that
        // changes the value.
        if (option.action != Action::SetValue || !option.setting)
            continue;
        for (const FieldRules::Field field : fields) {
            // Each field whose settings key equals the option's file key is checked against the
            // final settings. Only verdicts at Warning level are written.
            if (FieldRules::settingKey(field) != settingName(*option.setting))
                continue;
            const FieldRules::Verdict verdict = FieldRules::check(settings, field);
            if (verdict.level == FieldRules::Level::Warning)
                text += QStringLiteral("quorble: warning: %1: %2\n").arg(sources.label(option), verdict.text);
        }
    }
    return text;
}

CommandOutcome generate(const QCommandLineParser &parser, const CommandLine::Environment &environment)
{
    // Without --format the inline form is used; any other value besides the two known ones is a
    // usage error.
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
    // Overrides are collected before any file is touched, so a command-line mistake is reported as
    // a usage error even when the settings file is also bad.
    QList<Override> overrides;
    if (const std::optional<CommandOutcome> error = collectOverrides(parser, &overrides))
        return *error;

    // A file the user named must be there; the program's own file may not exist yet, which means defaults.
    const bool named = parser.isSet(QStringLiteral("settings"));
    const QString settingsPath = named ? parser.value(QStringLiteral("settings")) : environment.ownSettingsFile();
    const bool fileRead = named || QFileInfo::exists(settingsPath);
    // Reading the whole file turns a missing, unreadable or oversized file into a FileError before
    // the settings reader sees it.
    if (fileRead) {
        if (const Result<QByteArray> read = readWholeFile(settingsPath, kMaxSettingsBytes); !read)
            return fileError(read.errorText());
    }
    const Result<SettingsStore::Loaded> loaded = SettingsStore::load(settingsPath, QString());
    if (!loaded)
        return fileError(loaded.errorText());
    EmbedSettings settings = loaded.value().settings;
    // Command-line values replace the file's values, applied in table order.
    for (const Override &o : std::as_const(overrides))
        o.setting->setIn(settings, o.value);

    // An empty file name tells `label` that no file was read, so only the option is named.
    const SettingSources sources{&overrides, fileRead ? settingsPath : QString()};
    const QString hints = fieldWarnings(settings, sources);
    const EmbedResult result = EmbedGenerator::generate(settings);
    // On a failed check, standard output gets nothing and standard error gets the hints first,
    // then the failure sentence. The sentence is prefixed by the option's label when an option
    // sets the failing value.
    if (result.failure != EmbedFailure::None) {
        const QString sentence = EmbedGenerator::warningText(result.failure);
        const Option *option = valueOption(EmbedGenerator::failureKey(result.failure));
        return {CommandLine::CheckFailed,
                {},
                hints + QStringLiteral("quorble: %1\n")
                            .arg(option ? QStringLiteral("%1: %2").arg(sources.label(*option), sentence) : sentence)};
    }
    const QString code =
        format == CommandLineOptions::scriptFormat() ? EmbedOutput::scriptBody(result.code) : result.code;
    // One line of text: the code and a line feed, UTF-8 without a byte-order mark.
    const QByteArray bytes = code.toUtf8() + '\n';
    QByteArray policy;
    if (csp) {
        // Policy lines are derived from the inline element found in the generated code, each
        // ending in a line feed.
        for (const QString &line : ContentSecurityPolicy::policyLines(InlineScript::find(result.code)))
            policy += line.toUtf8() + '\n';
    }
    // Without --output, code and policy go to standard output together; with it, only the policy
    // does.
    if (!parser.isSet(QStringLiteral("output")))
        return {CommandLine::Success, bytes + policy, hints};
    const QString output = parser.value(QStringLiteral("output"));
    // The target is checked before anything is written. Either a refusal or a failed write becomes
    // a FileError whose standard error still starts with the hints.
    std::optional<QString> problem = refusedOutput(output, settingsPath);
    if (!problem) {
        if (const Result<void> written = writeFileAtomically(output, bytes); !written)
            problem = written.errorText();
    }
    if (problem) {
        CommandOutcome failed = fileError(*problem);
        failed.standardError.prepend(hints);
        return failed;
    }
    return {CommandLine::Success, policy, hints};
}

// `text` wrapped to the help's width, as lines.
QString paragraph(const QString &text)
{
    QString out;
    for (const QString &line : wrapped(text, kHelpWidth))
        out += line + QLatin1Char('\n');
    return out;
}

QString commandDescription()
{
    return QCoreApplication::translate("CommandLine",
                                       "\"%1\" prints the one-line code that \"Generate Code\" puts in the window, "
                                       "for the settings of the settings file and the options given.")
        .arg(CommandLineOptions::commandName());
}

// The entries of the options `wanted` picks, in the table's order: names, then the description
// beside them; with `defaults`, each followed by its default.
QString optionEntries(const std::function<bool(const Option &)> &wanted, bool defaults)
{
    QString text;
    for (const Option &option : CommandLineOptions::table()) {
        if (!wanted(option))
            continue;
        // A one-letter first name starts two spaces in. Otherwise four more spaces are added, so
        // long names line up after where "-x, " would stand.
        QString names = QStringLiteral("  ") +
                        (option.names.constFirst().size() == 1 ? QString() : QStringLiteral("    ")) + dashed(option);
        QString description = option.helpText();
        if (const QString note = option.defaultNote(); defaults && !note.isEmpty())
            description += QLatin1Char(' ') + note;
        const QStringList lines = wrapped(description, kHelpWidth - kHelpIndent);
        // Names longer than 26 characters get a line of their own, and the description starts on
        // the next line. Otherwise the first description line follows the names padded to column
        // 28.
        if (names.size() > kHelpIndent - 2) {
            text += names + QLatin1Char('\n');
            names.clear();
        }
        for (const QString &line : lines) {
            text += names.leftJustified(kHelpIndent) + line + QLatin1Char('\n');
            // Cleared after first use, so later description lines are indented by spaces only.
            names.clear();
        }
    }
    return text;
}

QString exitStatus()
{
    QString text = QLatin1Char('\n') + QCoreApplication::translate("CommandLine", "Exit status:") + QLatin1Char('\n');
    // One line per exit code, formatted as "  code  meaning", in the order that `exitCodes` lists
    // them.
    for (const auto &[code, meaning] : CommandLine::exitCodes())
        text += QStringLiteral("  %1  %2\n").arg(code).arg(meaning);
    return text;
}

} // namespace

namespace CommandLine {

// Returns true only when every word after the program name is a toolkit option or that option's
// value; with no words it is true. For example, "-style fusion" is true and "-style fusion extra"
// is false.
bool startsWindow(const QStringList &arguments)
{
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const std::optional<bool> takesValue = toolkitOption(arguments.at(i));
        if (!takesValue)
            return false;
        if (*takesValue && !arguments.at(i).contains(QLatin1Char('=')))
            ++i; // its value, whatever it looks like
    }
    return true;
}

// Decodes UTF-8 step by step, trying each position in turn. A byte that does not start a complete,
// well-formed sequence becomes the single char 0xDC00 + byte, and decoding resumes at the next
// byte.
QString decodeArgument(const QByteArray &bytes)
{
    QString text;
    text.reserve(bytes.size());
    const auto *b = reinterpret_cast<const uchar *>(bytes.constData());
    const qsizetype n = bytes.size();
    for (qsizetype i = 0; i < n;) {
        const uchar lead = b[i];
        int length = 0;
        char32_t code = 0;
        char32_t least = 0;
        // A lone continuation byte (0x80-0xBF) or a lead of 0xC0, 0xC1 or 0xF5-0xFF leaves length
        // 0, which makes the byte invalid.
        if (lead < 0x80) {
            length = 1;
            code = lead;
        } else if (lead >= 0xc2 && lead <= 0xdf) {
            length = 2;
            code = lead & 0x1f;
            least = 0x80;
        } else if (lead >= 0xe0 && lead <= 0xef) {
            length = 3;
            code = lead & 0x0f;
            least = 0x800;
        } else if (lead >= 0xf0 && lead <= 0xf4) {
            length = 4;
            code = lead & 0x07;
            least = 0x10000;
        }
        // A sequence cut off by the end of the input is invalid.
        bool valid = length > 0 && i + length <= n;
        for (int k = 1; valid && k < length; ++k) {
            // Each continuation byte must have the form 10xxxxxx, and its low six bits are
            // appended. For example, E2 82 AC: 0x2, then (0x2<<6)|0x02 = 0x82, then (0x82<<6)|0x2C
            // = 0x20AC, which is at least 0x800 and so valid.
            if ((b[i + k] & 0xc0) != 0x80)
                valid = false;
            else
                code = (code << 6) | (b[i + k] & 0x3f);
        }
        // No overlong forms, no surrogates, nothing past the last code point.
        if (valid && (code < least || (code >= 0xd800 && code <= 0xdfff) || code > 0x10ffff))
            valid = false;
        // For example, E0 80 80 decodes to 0, which is below 0x800. So E0 becomes 0xDCE0, and each
        // 80 then becomes 0xDC80 on its own turn.
        if (!valid) {
            text += QChar(char16_t(0xdc00 + lead));
            ++i;
            continue;
        }
        // Code points above 0xFFFF need a surrogate pair in UTF-16.
        if (code >= 0x10000) {
            text += QChar(QChar::highSurrogate(code));
            text += QChar(QChar::lowSurrogate(code));
        } else {
            text += QChar(char16_t(code));
        }
        i += length;
    }
    return text;
}

CommandOutcome run(const QStringList &arguments, const Environment &environment)
{
    QCommandLineParser parser;
    // Every table option is registered, so the parser knows which options consume the following
    // word.
    for (const Option &option : CommandLineOptions::table()) {
        parser.addOption(option.takesValue()
                             ? QCommandLineOption(option.names, option.helpText(), translated(option.valueName))
                             : QCommandLineOption(option.names, option.helpText()));
    }
    // Runs on the raw words before parsing, because the parser's default mode reads "-help" as the
    // short options h, e, l and p.
    if (const std::optional<CommandOutcome> error = singleDashWord(arguments))
        return *error;
    if (!parser.parse(arguments))
        return usageError(parser.errorText());
    // Runs after parsing, so each bad value is tied to the option it belongs to.
    if (const std::optional<CommandOutcome> error = invalidBytes(parser))
        return *error;
    const QStringList words = parser.positionalArguments();
    const auto unexpected = [](const QString &word) {
        return usageError(QCoreApplication::translate("CommandLine", "Unexpected argument \"%1\".").arg(word));
    };
    // --help wins over every other option. The command name as the only word selects the command's
    // help.
    if (parser.isSet(QStringLiteral("help"))) {
        // Help for the program, or for its one command; any other word is a mistake to point out.
        for (qsizetype i = 0; i < words.size(); ++i) {
            if (i > 0 || words.at(i) != CommandLineOptions::commandName())
                return unexpected(words.at(i));
        }
        const QString help = words.isEmpty() ? helpText(environment.version) : commandHelpText(environment.version);
        return {Success, help.toUtf8(), {}};
    }
    if (parser.isSet(QStringLiteral("version"))) {
        if (!words.isEmpty())
            return unexpected(words.constFirst());
        return {Success, (versionLine(environment.version) + QLatin1Char('\n')).toUtf8(), {}};
    }

    const QStringList positional = parser.positionalArguments();
    if (positional.isEmpty())
        return usageError(
            QCoreApplication::translate("CommandLine", "No command given; the options need the command \"%1\".")
                .arg(CommandLineOptions::commandName()));
    // Exactly one positional word is allowed, and it must be the command name; options alone are
    // refused.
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
    // Pads the usage forms to 28 characters, so their descriptions line up with the option
    // descriptions.
    const auto usage = [](const QString &line) { return line.leftJustified(28); };
    text +=
        QStringLiteral("%1 %2%3\n")
            .arg(lead, usage(QStringLiteral("quorble")), QCoreApplication::translate("CommandLine", "open the window"));
    text += QStringLiteral("%1 %2%3\n")
                .arg(pad, usage(QStringLiteral("quorble %1 [options]").arg(command)),
                     QCoreApplication::translate("CommandLine", "print the embed code"));
    // Indented by the width of the translated "Usage:", so it lines up under the usage lines above
    // it.
    text += QStringLiteral("%1 quorble --help | --version\n\n").arg(pad);
    text += paragraph(
        commandDescription() + QLatin1Char(' ') +
        QCoreApplication::translate("CommandLine", "\"quorble %1 --help\" lists its options with their defaults.")
            .arg(command));
    text += QLatin1Char('\n') + QCoreApplication::translate("CommandLine", "Options:") + QLatin1Char('\n');
    // The program help lists every option without defaults; the command help lists them with
    // defaults.
    text += optionEntries([](const Option &) { return true; }, false);
    return text + exitStatus();
}

QString commandHelpText(const QString &version)
{
    QString text = versionLine(version) + QStringLiteral(" - ") + summary() + QStringLiteral("\n\n");
    text += QStringLiteral("%1 quorble %2 [options]\n\n")
                .arg(QCoreApplication::translate("CommandLine", "Usage:"), CommandLineOptions::commandName());
    text += paragraph(commandDescription() + QLatin1Char(' ') + commandDetails());
    text += QLatin1Char('\n') + QCoreApplication::translate("CommandLine", "Options:") + QLatin1Char('\n');
    // Help and version belong to the program, not to the command.
    text +=
        optionEntries([](const Option &o) { return o.action != Action::Help && o.action != Action::Version; }, true);
    return text + exitStatus();
}

QString commandDetails()
{
    return QCoreApplication::translate(
        "CommandLine",
        "A setting that no option gives keeps its value from the settings file, or the default shown with its option "
        "when the file has none. A value the window marks with a hint that does not stop \"Generate Code\" is named "
        "on standard error as a warning, and the code is made all the same.");
}

QList<QPair<int, QString>> exitCodes()
{
    // The numbers are the CommandLine status values, and help lists them in this order.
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
