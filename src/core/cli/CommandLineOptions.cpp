/*
 * Builds the one table of command-line options and turns its rows into help text. Each row gives
 * the option's names, the Action it triggers, the setting it changes, a value placeholder and a
 * description. A list setting also gets a function that lists the values the command line accepts,
 * one per index of the window's list. Strings are only marked with QT_TRANSLATE_NOOP, so the table
 * holds them untranslated and helpText and defaultNote translate them in context "CommandLine"
 * when shown. table() builds the list once and hands out the same list on every later call.
 */
#include "core/cli/CommandLineOptions.h"

#include "core/embed/EmbedGenerator.h"
#include "core/embed/SoundCatalog.h"
#include "core/settings/SettingsModel.h"

#include <QCoreApplication>

namespace {

// The volume list without its percent signs: "0" .. "100".
QStringList volumeChoices()
{
    // Each entry loses its last character, so "50%" becomes "50". Entry i still matches entry i of
    // the window's list, and that index is what a SetValue on a list setting stores.
    QStringList choices = EmbedGenerator::volumeItems();
    for (QString &c : choices)
        c.chop(1);
    return choices;
}

// The sound list by the number each entry shows: "1" for "Sound 1".
QStringList soundChoices()
{
    QStringList choices;
    // Index 0 is "1", so "--sound 3" is accepted as index 2 of the sound list.
    for (int i = 1; i <= SoundCatalog::count(); ++i)
        choices << QString::number(i);
    return choices;
}

// The repeat list as counts; the words of the window's list may be translated, these stay.
QStringList repeatChoices()
{
    QStringList choices;
    // Only the size of the window's list is taken, so each count sits at the same index as the
    // window's entry; index 0 is the word "forever" rather than a number.
    const qsizetype n = EmbedGenerator::repeatItems().size();
    for (int i = 0; i < n; ++i)
        choices << (i == 0 ? QStringLiteral("forever") : EmbedGenerator::soundTotal(i));
    return choices;
}

// The welcome-back list as seconds.
QStringList welcomeChoices()
{
    QStringList choices;
    const qsizetype n = EmbedGenerator::welcomeItems().size();
    // Entry i is the seconds the window's entry i stands for, so an accepted number maps straight
    // back to its index.
    for (int i = 0; i < n; ++i)
        choices << QString::number(EmbedGenerator::welcomeSeconds(i));
    return choices;
}

// The once-scope list by short names; the window's words may be translated, these stay.
QStringList onceScopeChoices()
{
    // The position of each name is the index stored for it, so this order has to follow the order
    // of the window's once-scope list.
    return {QStringLiteral("page"), QStringLiteral("session"), QStringLiteral("days")};
}

// The once-days list as days.
QStringList onceDaysChoices()
{
    QStringList choices;
    const qsizetype n = EmbedGenerator::onceDaysItems().size();
    // Counting starts at 1, so index 0 is one day and "--once-days 7" is stored as index 6.
    for (int i = 1; i <= n; ++i)
        choices << QString::number(i);
    return choices;
}

// The stop-after list as minutes.
QStringList stopAfterChoices()
{
    QStringList choices;
    const qsizetype n = EmbedGenerator::stopAfterItems().size();
    // Entry i is the minutes of the window's entry i.
    for (int i = 0; i < n; ++i)
        choices << QString::number(EmbedGenerator::stopAfterMinutes(i));
    return choices;
}

// Rows are aggregate-initialised in the field order names, action, setting, valueName,
// description, choices. An empty setting marks an option that changes no setting, and a null
// valueName makes a switch. The order of the rows is the order help and the man page list them in.
// Each flag has a TurnOn row and a TurnOff row on the same SettingKey, and defaultNote marks the
// one that matches the default.
QList<CommandLineOptions::Option> makeTable()
{
    using A = CommandLineOptions::Action;
    // A single letter is a short name. The long name is the last one given, so longName() of the
    // first row is "help".
    const auto names = [](const char *a, const char *b = nullptr) {
        QStringList n{QString::fromLatin1(a)};
        if (b)
            n << QString::fromLatin1(b);
        return n;
    };
    return {
        {names("h", "help"), A::Help, {}, nullptr, QT_TRANSLATE_NOOP("CommandLine", "Show this help and exit.")},
        {names("v", "version"),
         A::Version,
         {},
         nullptr,
         QT_TRANSLATE_NOOP("CommandLine", "Show the version and exit.")},
        {names("settings"),
         A::SettingsFile,
         {},
         QT_TRANSLATE_NOOP("CommandLine", "FILE"),
         QT_TRANSLATE_NOOP("CommandLine",
                           "Read the settings from FILE, an INI file like the program's own. Without it the "
                           "program's own settings file is read (never written).")},
        {names("output"),
         A::OutputFile,
         {},
         QT_TRANSLATE_NOOP("CommandLine", "FILE"),
         QT_TRANSLATE_NOOP("CommandLine",
                           "Write the code to FILE (UTF-8, replaced in one step) instead of standard output.")},
        {names("format"),
         A::Format,
         {},
         QT_TRANSLATE_NOOP("CommandLine", "FORMAT"),
         QT_TRANSLATE_NOOP("CommandLine", "inline: the script element, as the window shows it (the default); js: the "
                                          "script's body, for a file of its own.")},
        {names("csp"),
         A::Csp,
         {},
         nullptr,
         QT_TRANSLATE_NOOP("CommandLine",
                           "After the code, print the Content-Security-Policy directives it needs, one a line: "
                           "script-src with the hash of the code, then what its sound and favicon badge need "
                           "(media-src, img-src). They go to standard output, with --output too. Not with --format "
                           "js.")},
        {names("activation-delay"), A::SetValue, SettingKey::ActivationDelay,
         QT_TRANSLATE_NOOP("CommandLine", "SECONDS"),
         QT_TRANSLATE_NOOP("CommandLine", "How many seconds before the message starts.")},
        {names("once"), A::TurnOn, SettingKey::Once, nullptr,
         QT_TRANSLATE_NOOP("CommandLine", "Activate only once per visitor session.")},
        {names("no-once"), A::TurnOff, SettingKey::Once, nullptr,
         QT_TRANSLATE_NOOP("CommandLine", "Activate every time the page is left.")},
        {names("pulsate"), A::TurnOn, SettingKey::Pulsate, nullptr,
         QT_TRANSLATE_NOOP("CommandLine", "Pulsate between the page title and the message.")},
        {names("no-pulsate"), A::TurnOff, SettingKey::Pulsate, nullptr,
         QT_TRANSLATE_NOOP("CommandLine", "Do not pulsate the page title.")},
        {names("pulse-delay"), A::SetValue, SettingKey::PulseDelay, QT_TRANSLATE_NOOP("CommandLine", "SECONDS"),
         QT_TRANSLATE_NOOP("CommandLine", "How many seconds between the page title and the message.")},
        {names("message"), A::SetValue, SettingKey::Message, QT_TRANSLATE_NOOP("CommandLine", "TEXT"),
         QT_TRANSLATE_NOOP("CommandLine", "The message shown in the page title.")},
        {names("redirect"), A::SetValue, SettingKey::RedirectUrl, QT_TRANSLATE_NOOP("CommandLine", "URL"),
         QT_TRANSLATE_NOOP("CommandLine", "Send visitors who come back to URL; empty for none.")},
        {names("enable-sound"), A::TurnOn, SettingKey::EnableSound, nullptr,
         QT_TRANSLATE_NOOP("CommandLine", "Play a notification sound.")},
        {names("no-sound"), A::TurnOff, SettingKey::EnableSound, nullptr,
         QT_TRANSLATE_NOOP("CommandLine", "Play no notification sound.")},
        {names("volume"), A::SetValue, SettingKey::Volume, QT_TRANSLATE_NOOP("CommandLine", "PERCENT"),
         QT_TRANSLATE_NOOP("CommandLine", "The sound's volume in percent."), volumeChoices},
        {names("sound"), A::SetValue, SettingKey::Sound, QT_TRANSLATE_NOOP("CommandLine", "N"),
         QT_TRANSLATE_NOOP("CommandLine", "The built-in sound number N."), soundChoices},
        {names("repeat"), A::SetValue, SettingKey::Repeat, QT_TRANSLATE_NOOP("CommandLine", "COUNT"),
         QT_TRANSLATE_NOOP("CommandLine", "How often the sound plays."), repeatChoices},
        {names("sound-delay"), A::SetValue, SettingKey::SoundDelay, QT_TRANSLATE_NOOP("CommandLine", "SECONDS"),
         QT_TRANSLATE_NOOP("CommandLine", "How many seconds between the sounds.")},
        {names("custom-sound"), A::SetValue, SettingKey::CustomSound, QT_TRANSLATE_NOOP("CommandLine", "URL"),
         QT_TRANSLATE_NOOP("CommandLine",
                           "Play the mp3 or wav file at URL instead of the built-in sound; empty for none.")},
        {names("reduced-motion"), A::TurnOn, SettingKey::ReducedMotion, nullptr,
         QT_TRANSLATE_NOOP("CommandLine",
                           "When the visitor's system asks for reduced motion, change the title once, without "
                           "pulsing.")},
        {names("no-reduced-motion"), A::TurnOff, SettingKey::ReducedMotion, nullptr,
         QT_TRANSLATE_NOOP("CommandLine", "Pulse whatever the visitor's motion setting.")},
        {names("stop"), A::TurnOn, SettingKey::StopAfter, nullptr,
         QT_TRANSLATE_NOOP("CommandLine", "Stop pulsing and sound after the time --stop-after sets.")},
        {names("no-stop"), A::TurnOff, SettingKey::StopAfter, nullptr,
         QT_TRANSLATE_NOOP("CommandLine", "Keep pulsing and sound going until the visitor returns.")},
        {names("stop-after"), A::SetValue, SettingKey::StopAfterTime, QT_TRANSLATE_NOOP("CommandLine", "MINUTES"),
         QT_TRANSLATE_NOOP("CommandLine", "Minutes hidden after which pulsing and sound stop."), stopAfterChoices},
        {names("alerted-redirect"), A::TurnOn, SettingKey::RedirectOnlyAlerted, nullptr,
         QT_TRANSLATE_NOOP("CommandLine", "Redirect only visitors whose alert started while the page was hidden.")},
        {names("no-alerted-redirect"), A::TurnOff, SettingKey::RedirectOnlyAlerted, nullptr,
         QT_TRANSLATE_NOOP("CommandLine", "Redirect every visitor who comes back.")},
        {names("rotate"), A::TurnOn, SettingKey::Rotate, nullptr,
         QT_TRANSLATE_NOOP("CommandLine", "Go through the message and the rotating messages in turn.")},
        {names("no-rotate"), A::TurnOff, SettingKey::Rotate, nullptr,
         QT_TRANSLATE_NOOP("CommandLine", "Show only the message.")},
        {names("rotate-message"), A::SetValue, SettingKey::RotateMessages, QT_TRANSLATE_NOOP("CommandLine", "TEXT"),
         QT_TRANSLATE_NOOP("CommandLine",
                           "A message to rotate with; give it once per message. These replace the stored ones.")},
        {names("favicon-badge"), A::TurnOn, SettingKey::FaviconBadge, nullptr,
         QT_TRANSLATE_NOOP("CommandLine", "Show a badge on the page's icon while the alert runs.")},
        {names("no-favicon-badge"), A::TurnOff, SettingKey::FaviconBadge, nullptr,
         QT_TRANSLATE_NOOP("CommandLine", "Leave the page's icon alone.")},
        {names("clock-timing"), A::TurnOn, SettingKey::ClockTiming, nullptr,
         QT_TRANSLATE_NOOP("CommandLine", "Take the pulse from the clock, so a slowed-down tab stays in step.")},
        {names("no-clock-timing"), A::TurnOff, SettingKey::ClockTiming, nullptr,
         QT_TRANSLATE_NOOP("CommandLine", "Count the pulse by the page's timers.")},
        {names("analytics"), A::TurnOn, SettingKey::TellAnalytics, nullptr,
         QT_TRANSLATE_NOOP("CommandLine",
                           "Tell the site's analytics when the alert starts and when the visitor comes back: "
                           "quorble:alert and quorble:return events on window, and quorble_alert and "
                           "quorble_return in window.dataLayer when it is an array.")},
        {names("no-analytics"), A::TurnOff, SettingKey::TellAnalytics, nullptr,
         QT_TRANSLATE_NOOP("CommandLine", "Send no events.")},
        {names("title-placeholder"), A::TurnOn, SettingKey::TitlePlaceholder, nullptr,
         QT_TRANSLATE_NOOP("CommandLine", "Replace {title} in the messages with the page's own title.")},
        {names("no-title-placeholder"), A::TurnOff, SettingKey::TitlePlaceholder, nullptr,
         QT_TRANSLATE_NOOP("CommandLine", "Show {title} in the messages as it is.")},
        {names("welcome-back"), A::TurnOn, SettingKey::WelcomeBack, nullptr,
         QT_TRANSLATE_NOOP("CommandLine",
                           "Greet a visitor who comes back after the alert with the text --welcome-message "
                           "sets, for the time --welcome-seconds sets; never before a redirect.")},
        {names("no-welcome-back"), A::TurnOff, SettingKey::WelcomeBack, nullptr,
         QT_TRANSLATE_NOOP("CommandLine", "Put the page's title back at once on the return.")},
        {names("welcome-message"), A::SetValue, SettingKey::WelcomeMessage, QT_TRANSLATE_NOOP("CommandLine", "TEXT"),
         QT_TRANSLATE_NOOP("CommandLine", "The welcome-back text.")},
        {names("welcome-seconds"), A::SetValue, SettingKey::WelcomeTime, QT_TRANSLATE_NOOP("CommandLine", "SECONDS"),
         QT_TRANSLATE_NOOP("CommandLine", "How long the welcome-back text shows."), welcomeChoices},
        {names("sound-after-click"), A::TurnOn, SettingKey::SoundAfterClick, nullptr,
         QT_TRANSLATE_NOOP("CommandLine",
                           "Ready the sound, muted, at the visitor's first click, key press or touch, so that "
                           "browsers which want a click before any sound can play a later alert's sound.")},
        {names("no-sound-after-click"), A::TurnOff, SettingKey::SoundAfterClick, nullptr,
         QT_TRANSLATE_NOOP("CommandLine", "Leave the sound alone until the alert.")},
        {names("once-scope"), A::SetValue, SettingKey::OnceScope, QT_TRANSLATE_NOOP("CommandLine", "SCOPE"),
         QT_TRANSLATE_NOOP("CommandLine",
                           "With --once, how long once lasts: page (each page view), session (each browser "
                           "session), days (the days --once-days sets)."),
         onceScopeChoices},
        {names("once-days"), A::SetValue, SettingKey::OnceDays, QT_TRANSLATE_NOOP("CommandLine", "DAYS"),
         QT_TRANSLATE_NOOP("CommandLine", "With --once-scope days, the days before a visitor is alerted again."),
         onceDaysChoices},
        {names("languages"), A::TurnOn, SettingKey::Languages, nullptr,
         QT_TRANSLATE_NOOP("CommandLine",
                           "Show a visitor whose browser asks for one of the --language-message languages that "
                           "message instead of the main one.")},
        {names("no-languages"), A::TurnOff, SettingKey::Languages, nullptr,
         QT_TRANSLATE_NOOP("CommandLine", "Show every visitor the main message.")},
        {names("language-message"), A::SetValue, SettingKey::LanguageMessages,
         QT_TRANSLATE_NOOP("CommandLine", "TAG=TEXT"),
         QT_TRANSLATE_NOOP("CommandLine",
                           "A message for the visitors whose browser asks for the language TAG (a language tag "
                           "such as de, fr-CA or zh-Hant); give it once per language. These replace the stored "
                           "ones.")},
    };
}

// "1 to 20" for a run of whole numbers, else the values in a list.
QString describeChoices(const QStringList &choices)
{
    // Shortened to a range only when there are more than two entries and each one equals the first
    // one's integer plus its index. "1","2","3" gives "1 to 3". "0","5","10" fails at index 1 and
    // is listed. Two entries are always listed. The repeat list starts with "forever", which
    // toInt() reads as 0, and "forever" is not "0", so it is listed too.
    bool run = choices.size() > 2;
    for (qsizetype i = 0; run && i < choices.size(); ++i)
        run = choices.at(i) == QString::number(choices.constFirst().toInt() + i);
    if (run)
        return QCoreApplication::translate("CommandLine", "%1 to %2").arg(choices.constFirst(), choices.constLast());
    return choices.join(QStringLiteral(", "));
}

} // namespace

namespace CommandLineOptions {

QString Option::helpText() const
{
    // The description was only marked for translation in the table, so it is translated here, at
    // the time it is shown.
    QString text = QCoreApplication::translate("CommandLine", description);
    // Only rows with a choices function describe their accepted values, for example "One of: 0 to
    // 100." for the volume.
    if (choices)
        text += QLatin1Char(' ') +
                QCoreApplication::translate("CommandLine", "One of: %1.").arg(describeChoices(choices()));
    return text;
}

QString Option::defaultNote() const
{
    // Help, Version, the file options, --format and --csp change no setting, so they get no note.
    if (!setting)
        return {};
    // The default is read from the settings table rather than from the settings file, so the note
    // shows what applies when neither a file nor an option gives a value.
    const SettingsModel::Setting &row = SettingsModel::setting(*setting);
    const QVariant value = row.defaultValue;
    const auto note = [](const QString &text) {
        return QCoreApplication::translate("CommandLine", "(default: %1)").arg(text);
    };
    switch (action) {
    case Action::TurnOn:
    case Action::TurnOff:
        // Only the switch whose direction equals the default gets "(default)". With a default of
        // true, --once is marked and --no-once is not.
        return value.toBool() == (action == Action::TurnOn) ? QCoreApplication::translate("CommandLine", "(default)")
                                                            : QString();
    case Action::SetValue:
        // SetValue goes on to the second switch, which formats the default by the kind of setting.
        break;
    default:
        return {};
    }
    switch (row.kind()) {
    case SettingsModel::Kind::ListIndex:
        // A list setting stores an index, so the note shows the choice at that index. A stored 0
        // for repeat shows "(default: forever)". Without a choices function there is no note.
        return choices ? note(choices().value(value.toInt())) : QString();
    case SettingsModel::Kind::TextList:
        // An empty list reads "none", and a filled one is joined with commas, like repeated
        // --rotate-message values.
        return note(value.toStringList().isEmpty() ? QCoreApplication::translate("CommandLine", "none")
                                                   : value.toStringList().join(QStringLiteral(", ")));
    case SettingsModel::Kind::Text:
    case SettingsModel::Kind::Flag:
        break;
    }
    // Text, and any other value, is printed as its string, and an empty string is spelled out as
    // "empty" so the note is never blank.
    return note(value.toString().isEmpty() ? QCoreApplication::translate("CommandLine", "empty") : value.toString());
}

const QList<Option> &table()
{
    // A function-local static: built once, on the first call, and the returned reference stays
    // valid for the rest of the run.
    static const QList<Option> options = makeTable();
    return options;
}

QString commandName()
{
    // These words stay untranslated, like the option names in the table.
    return QStringLiteral("generate");
}

QString inlineFormat()
{
    return QStringLiteral("inline");
}

QString scriptFormat()
{
    return QStringLiteral("js");
}

} // namespace CommandLineOptions
