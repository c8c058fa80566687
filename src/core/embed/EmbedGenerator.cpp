#include "embed/EmbedGenerator.h"

#include "embed/EmbedTemplate.h"
#include "embed/FieldRules.h"
#include "embed/SoundCatalog.h"
#include "text/TextRules.h"

#include <QCoreApplication>

#include <array>
#include <optional>
#include <utility>

namespace {

// The "Repeat" list: the script's sound total and the text the list shows.
struct RepeatEntry
{
    int total; // 0 for forever
    const char *text;
};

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

QString translated(const char *text)
{
    return QCoreApplication::translate("EmbedGenerator", text);
}

QString hex2(char16_t c)
{
    return QStringLiteral("\\x%1").arg(uint(c), 2, 16, QLatin1Char('0'));
}

QString hex4(char16_t c)
{
    return QStringLiteral("\\u%1").arg(uint(c), 4, 16, QLatin1Char('0'));
}

// Fills every placeholder in one pass: text put in for one placeholder is never searched again.
QString fillPlaceholders(const QString &text, const std::array<std::pair<QString, QString>, 11> &values)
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
        for (const auto &[name, value] : values) {
            if (QStringView(text).mid(i, name.size()).compare(name, Qt::CaseInsensitive) == 0) {
                out += value;
                i += name.size();
                replaced = true;
                break;
            }
        }
        if (!replaced)
            out += text.at(i++);
    }
    return out;
}

} // namespace

namespace EmbedGenerator {

QStringList volumeItems()
{
    QStringList items;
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
    return failure == EmbedFailure::ActivationDelay || failure == EmbedFailure::PulseDelay
        || failure == EmbedFailure::Message;
}

QString failureKey(EmbedFailure failure)
{
    switch (failure) {
    case EmbedFailure::ActivationDelay: return FieldRules::settingKey(FieldRules::Field::ActivationDelay);
    case EmbedFailure::PulseDelay: return FieldRules::settingKey(FieldRules::Field::PulseDelay);
    case EmbedFailure::SoundDelay: return FieldRules::settingKey(FieldRules::Field::SoundDelay);
    case EmbedFailure::Message: return QStringLiteral("MessageEdit");
    case EmbedFailure::None: break;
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
        case u'\\': out += QStringLiteral("\\\\"); continue;
        case u'\'': out += QStringLiteral("\\'"); continue;
        case u'<': out += QStringLiteral("\\x3C"); continue; // keeps </script> and <!-- out of the page
        case u'\r': out += QStringLiteral("\\r"); continue;
        case u'\n': out += QStringLiteral("\\n"); continue;
        case u'\t': out += QStringLiteral("\\t"); continue;
        case 0x2028:
        case 0x2029: out += hex4(c); continue;
        default: break;
        }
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

EmbedResult generate(const EmbedSettings &s)
{
    EmbedResult result;
    // The same rules as the hints beside the fields, so a field without a blocking hint never stops
    // generation.
    using FieldRules::Field;
    if (FieldRules::check(s, Field::ActivationDelay).blocks()) {
        result.failure = EmbedFailure::ActivationDelay;
        return result;
    }
    if (FieldRules::check(s, Field::PulseDelay).blocks()) {
        result.failure = EmbedFailure::PulseDelay;
        return result;
    }
    if (FieldRules::check(s, Field::SoundDelay).blocks()) {
        result.failure = EmbedFailure::SoundDelay;
        return result;
    }
    const qint32 start = *FieldRules::delayMilliseconds(s.activationDelay);
    const qint32 pulse = *FieldRules::delayMilliseconds(s.pulseDelay);
    // While sound is off the script never reads the sound delay; an unusable one is written as the
    // default so the script stays valid.
    const qint32 soundPulse = FieldRules::delayMilliseconds(s.soundDelay)
                                  .value_or(*FieldRules::delayMilliseconds(EmbedSettings().soundDelay));
    const QString message = Trim(s.message);
    if (message.isEmpty()) {
        result.failure = EmbedFailure::Message;
        return result;
    }

    const QString custom = Trim(s.customSound);
    const QString soundFile = custom.isEmpty() ? SoundCatalog::fileUrl(s.soundIndex) : custom;
    const int volume = (s.volumeIndex >= 0 && s.volumeIndex <= 10) ? s.volumeIndex : 8;
    const auto flag = [](bool b) { return b ? QStringLiteral("1") : QStringLiteral("0"); };

    const std::array<std::pair<QString, QString>, 11> values = {{
        {QStringLiteral("%QB_START%"), QString::number(start)},
        {QStringLiteral("%QB_DOONCE%"), flag(s.once)},
        {QStringLiteral("%QB_DOPULSE%"), flag(s.pulsate)},
        {QStringLiteral("%QB_PULSEDELAY%"), QString::number(pulse)},
        {QStringLiteral("%QB_DOSOUND%"), flag(s.enableSound)},
        {QStringLiteral("%QB_SOUNDTOTAL%"), soundTotal(s.repeatIndex)},
        {QStringLiteral("%QB_SOUNDPULSEDELAY%"), QString::number(soundPulse)},
        {QStringLiteral("%QB_SOUNDVOLUME%"), QString::number(volume)},
        {QStringLiteral("%QB_MESSAGE%"), escapeScriptString(message)},
        {QStringLiteral("%QB_REDIRECTURL%"), escapeScriptString(Trim(s.redirectUrl))},
        {QStringLiteral("%QB_SOUNDFILE%"), escapeScriptString(soundFile)},
    }};

    // Every line break goes, whatever the template file uses, and so do the tabs of its indentation.
    QString code = RemoveNewLines(fillPlaceholders(embedScriptTemplate(), values));
    code.remove(QLatin1Char('\t'));
    result.code = code;
    return result;
}

} // namespace EmbedGenerator
