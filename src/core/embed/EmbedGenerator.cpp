/*
 * Turns the editor's EmbedSettings into the embed script the user pastes. scriptValues checks the
 * delay fields and the message, then gathers every number and string the script needs into
 * ScriptValues. Along the way it chooses the longer visitor template whenever any visitor-only
 * option is in use. generate fills the %QB_…% placeholders in a single pass. For the visitor
 * template it first keeps only the lines whose "//?" parts are in use. It then strips line breaks
 * and tabs. The same tables that give the combo-box items also map the indexes stored in settings
 * back to values, so list order and index meaning stay tied together.
 */
#include "core/embed/EmbedGenerator.h"

#include "core/settings/SettingKey.h"

#include "core/embed/EmbedTemplate.h"
#include "core/embed/FieldRules.h"
#include "core/embed/SoundCatalog.h"
#include "core/text/TextRules.h"

#include <QCoreApplication>
#include <QRegularExpression>

#include <algorithm>
#include <array>
#include <optional>
#include <utility>

namespace {

// The "Repeat" list: the script's sound total and the text the list shows.
struct RepeatEntry
{
    // A total of 0 makes the script repeat the sound without end.
    int total; // 0 for forever
    const char *text;
};

// The array order is the list order, and a stored repeatIndex indexes into it.
constexpr std::array<RepeatEntry, 9> kRepeats = {{
    {0, QT_TRANSLATE_NOOP("EmbedGenerator", "forever")},
    {1, QT_TRANSLATE_NOOP("EmbedGenerator", "1 time")},
    {2, QT_TRANSLATE_NOOP("EmbedGenerator", "2 times")},
    {3, QT_TRANSLATE_NOOP("EmbedGenerator", "3 times")},
    {5, QT_TRANSLATE_NOOP("EmbedGenerator", "5 times")},
    {10, QT_TRANSLATE_NOOP("EmbedGenerator", "10 times")},
    {20, QT_TRANSLATE_NOOP("EmbedGenerator", "20 times")},
    {30, QT_TRANSLATE_NOOP("EmbedGenerator", "30 times")},
    {50, QT_TRANSLATE_NOOP("EmbedGenerator", "50 times")},
}};

// The "Stop after" list of the visitor options, in minutes.
constexpr std::array<RepeatEntry, 8> kStopAfter = {{
    {1, QT_TRANSLATE_NOOP("EmbedGenerator", "1 minute")},
    {2, QT_TRANSLATE_NOOP("EmbedGenerator", "2 minutes")},
    {3, QT_TRANSLATE_NOOP("EmbedGenerator", "3 minutes")},
    {5, QT_TRANSLATE_NOOP("EmbedGenerator", "5 minutes")},
    {10, QT_TRANSLATE_NOOP("EmbedGenerator", "10 minutes")},
    {15, QT_TRANSLATE_NOOP("EmbedGenerator", "15 minutes")},
    {30, QT_TRANSLATE_NOOP("EmbedGenerator", "30 minutes")},
    {60, QT_TRANSLATE_NOOP("EmbedGenerator", "60 minutes")},
}};
// Index 3 is "5 minutes", used when a stored index is outside the list.
constexpr int kDefaultStopAfterIndex = 3;

// How long the welcome-back message shows, in seconds.
constexpr std::array<RepeatEntry, 10> kWelcomeTimes = {{
    {1, QT_TRANSLATE_NOOP("EmbedGenerator", "1 second")},
    {2, QT_TRANSLATE_NOOP("EmbedGenerator", "2 seconds")},
    {3, QT_TRANSLATE_NOOP("EmbedGenerator", "3 seconds")},
    {4, QT_TRANSLATE_NOOP("EmbedGenerator", "4 seconds")},
    {5, QT_TRANSLATE_NOOP("EmbedGenerator", "5 seconds")},
    {6, QT_TRANSLATE_NOOP("EmbedGenerator", "6 seconds")},
    {7, QT_TRANSLATE_NOOP("EmbedGenerator", "7 seconds")},
    {8, QT_TRANSLATE_NOOP("EmbedGenerator", "8 seconds")},
    {9, QT_TRANSLATE_NOOP("EmbedGenerator", "9 seconds")},
    {10, QT_TRANSLATE_NOOP("EmbedGenerator", "10 seconds")},
}};
// Index 2 is "3 seconds", used when a stored index is outside the list.
constexpr int kDefaultWelcomeIndex = 2;

// The "Just once" list of the visitor options, in the order of OnceScope.
constexpr std::array<const char *, 3> kOnceScopes = {
    QT_TRANSLATE_NOOP("EmbedGenerator", "each page view"),
    QT_TRANSLATE_NOOP("EmbedGenerator", "each browser session"),
    QT_TRANSLATE_NOOP("EmbedGenerator", "every few days"),
};
// onceDaysItems offers 1 to 365 days, and index n-1 stands for n days.
constexpr int kMaxOnceDays = 365;

// Hidden tabs wake their timers at most once a second, and the visitor script divides by its
// delays: neither may be shorter.
constexpr qint32 kShortestVisitorDelay = 1000;

QString translated(const char *text)
{
    return QCoreApplication::translate("EmbedGenerator", text);
}

QString hex2(char16_t c)
{
    // Zero-padded lowercase hex: code unit 0x1F becomes \x1f.
    return QStringLiteral("\\x%1").arg(uint(c), 2, 16, QLatin1Char('0'));
}

QString hex4(char16_t c)
{
    return QStringLiteral("\\u%1").arg(uint(c), 4, 16, QLatin1Char('0'));
}

using Placeholders = QList<std::pair<QString, QString>>;

// Fills every placeholder in one pass: text put in for one placeholder is never searched again.
QString fillPlaceholders(const QString &text, const Placeholders &values)
{
    QString out;
    out.reserve(text.size() + 512);
    qsizetype i = 0;
    while (i < text.size()) {
        // Plain text up to the next '%' is copied in one piece.
        const qsizetype mark = text.indexOf(QLatin1Char('%'), i);
        if (mark < 0) {
            out += QStringView(text).mid(i);
            break;
        }
        out += QStringView(text).mid(i, mark - i);
        i = mark;
        bool replaced = false;
        // Names are tried in list order, ignoring case. Each name's closing '%' keeps %QB_MESSAGE%
        // from matching the start of %QB_MESSAGES%.
        for (const auto &[name, value] : values) {
            if (QStringView(text).mid(i, name.size()).compare(name, Qt::CaseInsensitive) == 0) {
                out += value;
                i += name.size();
                replaced = true;
                break;
            }
        }
        // A '%' that starts no placeholder is copied alone and the scan moves past it. Inserted
        // values are never searched again, so a message holding "%QB_START%" stays literal.
        if (!replaced)
            out += text.at(i++);
    }
    return out;
}

// The visitor script's lines may start with "//?" and a comma-separated list of parts, each
// perhaps with a "!" before it: the line stays, without that mark, when every part listed is in
// (or, with "!", out of) `parts`; otherwise it goes. Unmarked lines always stay.
QString selectLines(const QString &text, const QStringList &parts)
{
    QString out;
    out.reserve(text.size());
    const QLatin1String mark("//?");
    for (QStringView line : QStringView(text).split(QLatin1Char('\n'))) {
        if (line.startsWith(mark)) {
            qsizetype end = mark.size();
            // The part list ends at the first blank, and the rest of the line, blank included, is
            // what stays.
            while (end < line.size() && !line.at(end).isSpace())
                ++end;
            bool keep = true;
            for (QStringView part : line.mid(mark.size(), end - mark.size()).split(QLatin1Char(','))) {
                const bool negated = part.startsWith(QLatin1Char('!'));
                // Example: "//?snd,!rm x" with parts {snd} keeps " x". With parts {snd, rm}, "!rm"
                // finds rm present, keep turns false, and the line goes.
                if (parts.contains(negated ? part.mid(1) : part) == negated)
                    keep = false;
            }
            if (!keep)
                continue;
            line = line.mid(end);
        }
        out += line;
        // Every kept line gets a line feed, the last one included.
        out += QLatin1Char('\n');
    }
    return out;
}

QStringList rotation(const EmbedSettings &s)
{
    QStringList messages;
    if (!s.rotate)
        return messages;
    for (const QString &m : s.rotateMessages) {
        // Entries that are blank after controlTrimmed are dropped, so a rotation made only of
        // blanks counts as no rotation.
        const QString trimmed = controlTrimmed(m);
        if (!trimmed.isEmpty())
            messages << trimmed;
    }
    return messages;
}

// How long "Activate only once" lasts; the page view when it is off or the index is outside the list.
OnceScope onceScope(const EmbedSettings &s)
{
    // Index 0 is also the page view. The cast relies on OnceScope's values following kOnceScopes'
    // order.
    if (!s.once || s.onceScopeIndex < 1 || s.onceScopeIndex >= int(kOnceScopes.size()))
        return OnceScope::PageView;
    return OnceScope(s.onceScopeIndex);
}

// The messages by language the code gets: the usable entries, the first of each tag.
QList<std::pair<QString, QString>> languageTable(const EmbedSettings &s)
{
    QList<std::pair<QString, QString>> table;
    if (!s.languages)
        return table;
    QStringList seen;
    for (const QString &entry : s.languageMessages) {
        const auto e = EmbedGenerator::languageEntry(entry);
        // Tags are compared and stored in lower case, so of "en-US=…" and "en-us=…" only the first
        // entry is used. Entries that fail languageEntry are skipped.
        if (!e || seen.contains(e->first.toLower()))
            continue;
        seen << e->first.toLower();
        table.append({e->first.toLower(), e->second});
    }
    return table;
}

// The welcome-back message, empty when the option is off or has no text.
QString welcome(const EmbedSettings &s)
{
    return s.welcomeBack ? controlTrimmed(s.welcomeMessage) : QString();
}

} // namespace

namespace EmbedGenerator {

QStringList volumeItems()
{
    QStringList items;
    // Eleven items, "0%" to "100%", whose index is the script's volume from 0 to 10.
    for (int i = 0; i <= 10; ++i)
        items << QStringLiteral("%1%").arg(i * 10);
    return items;
}

QStringList repeatItems()
{
    QStringList items;
    for (const RepeatEntry &entry : kRepeats)
        items << translated(entry.text);
    return items;
}

QStringList stopAfterItems()
{
    QStringList items;
    for (const RepeatEntry &entry : kStopAfter)
        items << translated(entry.text);
    return items;
}

int stopAfterMinutes(int stopAfterIndex)
{
    if (stopAfterIndex < 0 || stopAfterIndex >= int(kStopAfter.size()))
        stopAfterIndex = kDefaultStopAfterIndex;
    return kStopAfter[size_t(stopAfterIndex)].total;
}

QStringList welcomeItems()
{
    QStringList items;
    for (const RepeatEntry &entry : kWelcomeTimes)
        items << translated(entry.text);
    return items;
}

int welcomeSeconds(int welcomeIndex)
{
    if (welcomeIndex < 0 || welcomeIndex >= int(kWelcomeTimes.size()))
        welcomeIndex = kDefaultWelcomeIndex;
    return kWelcomeTimes[size_t(welcomeIndex)].total;
}

QStringList onceScopeItems()
{
    QStringList items;
    for (const char *text : kOnceScopes)
        items << translated(text);
    return items;
}

QStringList onceDaysItems()
{
    // "1 day" is singular, then "%1 days" runs from 2 to 365. That keeps index n-1 equal to n
    // days, as scriptValues reads it.
    QStringList items{translated(QT_TRANSLATE_NOOP("EmbedGenerator", "1 day"))};
    for (int n = 2; n <= kMaxOnceDays; ++n)
        items << translated(QT_TRANSLATE_NOOP("EmbedGenerator", "%1 days")).arg(n);
    return items;
}

bool isLanguageTag(const QString &tag)
{
    // Checks a rough BCP 47 shape: a 2–3 letter language, up to three 3-letter extensions, an
    // optional 4-letter script, an optional region of 2 letters or 3 digits, then variants.
    // "zh-Hant-TW" matches; "english" fails after "eng".
    static const QRegularExpression bcp47(
        QStringLiteral("^[A-Za-z]{2,3}(?:-[A-Za-z]{3}){0,3}(?:-[A-Za-z]{4})?(?:-(?:[A-Za-z]{2}|[0-9]{3}))?"
                       "(?:-(?:[A-Za-z0-9]{5,8}|[0-9][A-Za-z0-9]{3}))*$"));
    return bcp47.match(tag).hasMatch();
}

std::optional<std::pair<QString, QString>> languageEntry(const QString &entry)
{
    // Only the first '=' splits the entry, so the message itself may contain '='.
    const qsizetype mark = entry.indexOf(QLatin1Char('='));
    if (mark < 0)
        return std::nullopt;
    const QString tag = controlTrimmed(entry.left(mark));
    const QString message = controlTrimmed(entry.mid(mark + 1));
    if (!isLanguageTag(tag) || message.isEmpty())
        return std::nullopt;
    return std::pair{tag, message};
}

bool usesVisitorScript(const EmbedSettings &s)
{
    // Rotation, the welcome message and languages count only when they hold usable text, and sound
    // after click counts only with sound on. The "//?" parts chosen in generate must agree with
    // this test.
    return s.reducedMotion || s.stopAfter || s.redirectOnlyAlerted || !rotation(s).isEmpty() || s.faviconBadge ||
           s.clockTiming || s.analytics || s.titlePlaceholder || !welcome(s).isEmpty() ||
           (s.soundAfterClick && s.enableSound) || onceScope(s) != OnceScope::PageView || !languageTable(s).isEmpty();
}

QString warningText(EmbedFailure failure)
{
    switch (failure) {
    case EmbedFailure::ActivationDelay:
        return QCoreApplication::translate("EmbedGenerator",
                                           "The activation delay value is invalid. Enter a number value. Example: 3");
    case EmbedFailure::PulseDelay:
        return QCoreApplication::translate("EmbedGenerator",
                                           "The Pulsating delay value is invalid. Enter a number value. Example: 1");
    case EmbedFailure::SoundDelay:
        return QCoreApplication::translate("EmbedGenerator",
                                           "The sound delay value is invalid. Enter a number value. Example: 30");
    case EmbedFailure::Message:
        return QCoreApplication::translate("EmbedGenerator", "You must enter a page title message");
    case EmbedFailure::None:
        break;
    }
    return {};
}

bool failureShowsMainSettings(EmbedFailure failure)
{
    // The sound delay is not on this list, so its failure returns false, as None does.
    return failure == EmbedFailure::ActivationDelay || failure == EmbedFailure::PulseDelay ||
           failure == EmbedFailure::Message;
}

QString failureKey(EmbedFailure failure)
{
    switch (failure) {
    case EmbedFailure::ActivationDelay:
        return FieldRules::settingKey(FieldRules::Field::ActivationDelay);
    case EmbedFailure::PulseDelay:
        return FieldRules::settingKey(FieldRules::Field::PulseDelay);
    case EmbedFailure::SoundDelay:
        return FieldRules::settingKey(FieldRules::Field::SoundDelay);
    case EmbedFailure::Message:
        return settingName(SettingKey::Message);
    case EmbedFailure::None:
        break;
    }
    return {};
}

QString soundTotal(int repeatIndex)
{
    // From the table, not from the list's text: a translation may word the count differently.
    if (repeatIndex <= 0 || repeatIndex >= int(kRepeats.size()))
        return QStringLiteral("0");
    return QString::number(kRepeats[size_t(repeatIndex)].total);
}

QString escapeScriptString(const QString &value)
{
    QString out;
    out.reserve(value.size() + 8);
    for (qsizetype i = 0; i < value.size(); ++i) {
        const char16_t c = value.at(i).unicode();
        switch (c) {
        case u'\\':
            out += QStringLiteral("\\\\");
            continue;
        case u'\'':
            out += QStringLiteral("\\'");
            continue;
        case u'<':
            out += QStringLiteral("\\x3C");
            continue; // keeps </script> and <!-- out of the page
        case u'\r':
            out += QStringLiteral("\\r");
            continue;
        case u'\n':
            out += QStringLiteral("\\n");
            continue;
        case u'\t':
            out += QStringLiteral("\\t");
            continue;
        case 0x2028:
        case 0x2029:
            out += hex4(c);
            continue;
        default:
            break;
        }
        // Other control characters become \xNN escapes: U+0001 is written \x01.
        if (c < 0x20 || c == 0x7F) {
            out += hex2(c);
        } else if (QChar::isHighSurrogate(c) && i + 1 < value.size() && value.at(i + 1).isLowSurrogate()) {
            out += value.at(i);
            out += value.at(++i);
        } else if (QChar::isSurrogate(c)) {
            out += hex4(c); // a lone half of a pair would not survive UTF-8
        } else {
            out += value.at(i);
        }
    }
    return out;
}

std::variant<ScriptValues, EmbedFailure> scriptValues(const EmbedSettings &s)
{
    // The same rules as the hints beside the fields, so a field without a blocking hint never stops
    // generation.
    using FieldRules::Field;
    // The checks run in this order and the first blocking field is the failure reported, even when
    // several fields block.
    if (FieldRules::check(s, Field::ActivationDelay).blocks())
        return EmbedFailure::ActivationDelay;
    if (FieldRules::check(s, Field::PulseDelay).blocks())
        return EmbedFailure::PulseDelay;
    if (FieldRules::check(s, Field::SoundDelay).blocks())
        return EmbedFailure::SoundDelay;
    const QString message = controlTrimmed(s.message);
    if (message.isEmpty())
        return EmbedFailure::Message;

    ScriptValues v;
    v.visitorScript = usesVisitorScript(s);
    // Only the visitor script raises a delay to at least 1000 ms: a 200 ms pulse delay becomes
    // 1000 there but stays 200 in the classic script.
    const auto delay = [&v](qint32 ms) { return v.visitorScript ? std::max(ms, kShortestVisitorDelay) : ms; };
    v.start = *FieldRules::delayMilliseconds(s.activationDelay);
    v.once = s.once;
    v.pulse = s.pulsate;
    v.pulseDelay = delay(*FieldRules::delayMilliseconds(s.pulseDelay));
    v.sound = s.enableSound;
    // Goes through soundTotal's text, so a stored index of 0 or outside the table ends up as 0.
    v.soundTotal = soundTotal(s.repeatIndex).toInt();
    // While sound is off the script never reads the sound delay; an unusable one is written as the
    // default so the script stays valid.
    v.soundDelay = delay(FieldRules::delayMilliseconds(s.soundDelay)
                             .value_or(*FieldRules::delayMilliseconds(EmbedSettings().soundDelay)));
    // Any volume index outside 0..10 falls back to 8.
    v.volume = (s.volumeIndex >= 0 && s.volumeIndex <= 10) ? s.volumeIndex : 8;
    // The main message always comes first. Rotation messages are added only for the visitor
    // script, and the classic script uses only the first.
    v.messages = QStringList{message};
    if (v.visitorScript)
        v.messages += rotation(s);
    v.redirectUrl = controlTrimmed(s.redirectUrl);
    const QString custom = controlTrimmed(s.customSound);
    // A custom sound address takes precedence over the catalog choice.
    v.soundFile = custom.isEmpty() ? SoundCatalog::fileUrl(s.soundIndex) : custom;
    if (v.visitorScript) {
        v.reducedMotion = s.reducedMotion;
        v.stopAfter = s.stopAfter;
        // Minutes to milliseconds: the default 5 minutes gives 300000.
        v.stopAfterMs = stopAfterMinutes(s.stopAfterIndex) * 60000;
        v.redirectOnlyAlerted = s.redirectOnlyAlerted;
        v.faviconBadge = s.faviconBadge;
        v.clockTiming = s.clockTiming;
        v.analytics = s.analytics;
        v.titlePlaceholder = s.titlePlaceholder;
        v.welcome = welcome(s);
        v.welcomeMs = welcomeSeconds(s.welcomeIndex) * 1000;
        v.soundAfterClick = s.soundAfterClick && s.enableSound;
        v.onceScope = onceScope(s);
        v.languages = languageTable(s);
        // An index outside 0..364 falls back to 1 day; otherwise the count is index + 1.
        v.onceDays = (s.onceDaysIndex >= 0 && s.onceDaysIndex < kMaxOnceDays) ? s.onceDaysIndex + 1 : 1;
    }
    return v;
}

EmbedResult generate(const EmbedSettings &s)
{
    EmbedResult result;
    const auto checked = scriptValues(s);
    if (const auto *failure = std::get_if<EmbedFailure>(&checked)) {
        result.failure = *failure;
        return result;
    }
    const ScriptValues &v = std::get<ScriptValues>(checked);
    const auto flag = [](bool b) { return b ? QStringLiteral("1") : QStringLiteral("0"); };

    Placeholders values = {
        {QStringLiteral("%QB_START%"), QString::number(v.start)},
        {QStringLiteral("%QB_DOONCE%"), flag(v.once)},
        {QStringLiteral("%QB_DOPULSE%"), flag(v.pulse)},
        {QStringLiteral("%QB_PULSEDELAY%"), QString::number(v.pulseDelay)},
        {QStringLiteral("%QB_DOSOUND%"), flag(v.sound)},
        {QStringLiteral("%QB_SOUNDTOTAL%"), QString::number(v.soundTotal)},
        {QStringLiteral("%QB_SOUNDPULSEDELAY%"), QString::number(v.soundDelay)},
        {QStringLiteral("%QB_SOUNDVOLUME%"), QString::number(v.volume)},
        {QStringLiteral("%QB_MESSAGE%"), escapeScriptString(v.messages.constFirst())},
        {QStringLiteral("%QB_REDIRECTURL%"), escapeScriptString(v.redirectUrl)},
        {QStringLiteral("%QB_SOUNDFILE%"), escapeScriptString(v.soundFile)},
    };

    QString text = embedScriptTemplate();
    if (v.visitorScript) {
        QStringList messages;
        for (const QString &m : v.messages)
            messages << QLatin1Char('\'') + escapeScriptString(m) + QLatin1Char('\'');
        values.append({QStringLiteral("%QB_MESSAGES%"), messages.join(QLatin1Char(','))});
        values.append({QStringLiteral("%QB_STOPAFTER%"), QString::number(v.stopAfterMs)});
        values.append({QStringLiteral("%QB_WELCOME%"), escapeScriptString(v.welcome)});
        values.append({QStringLiteral("%QB_WELCOMEMS%"), QString::number(v.welcomeMs)});
        values.append({QStringLiteral("%QB_ONCEDAYS%"), QString::number(v.onceDays)});
        QStringList languages;
        // Tags and messages are flattened into one alternating list, such as
        // 'en','Hi','de','Hallo'.
        for (const auto &[tag, message] : v.languages)
            languages << QLatin1Char('\'') + escapeScriptString(tag) + QLatin1Char('\'')
                      << QLatin1Char('\'') + escapeScriptString(message) + QLatin1Char('\'');
        values.append({QStringLiteral("%QB_LANGS%"), languages.join(QLatin1Char(','))});
        QStringList parts;
        // These names must match the "//?" marks in the visitor template. "keep" marks any stored
        // once-scope, and "sess" or "days" picks which one.
        const std::array<std::pair<bool, const char *>, 14> used = {{
            {v.sound, "snd"},
            {v.reducedMotion, "rm"},
            {v.stopAfter, "stop"},
            {v.redirectOnlyAlerted, "alerted"},
            {v.faviconBadge, "badge"},
            {v.clockTiming, "clock"},
            {v.analytics, "ev"},
            {v.titlePlaceholder, "tt"},
            {!v.welcome.isEmpty(), "wb"},
            {v.soundAfterClick, "click"},
            {v.onceScope != OnceScope::PageView, "keep"},
            {v.onceScope == OnceScope::Session, "sess"},
            {v.onceScope == OnceScope::Days, "days"},
            {!v.languages.isEmpty(), "lang"},
        }};
        for (const auto &[on, part] : used) {
            if (on)
                parts << QLatin1String(part);
        }
        // Lines are selected before the placeholders are filled, so a value put in can never look
        // like a "//?" mark.
        text = selectLines(visitorScriptTemplate(), parts);
    }

    // Every line break goes, whatever the template file uses, and so do the tabs of its indentation.
    QString code = withoutLineBreaks(fillPlaceholders(text, values));
    code.remove(QLatin1Char('\t'));
    result.code = code;
    return result;
}

} // namespace EmbedGenerator
