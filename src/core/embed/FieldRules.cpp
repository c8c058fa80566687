/*
 * Checks the five free-text fields of the settings: three delays in whole seconds and two web
 * addresses. check takes a field's text through fieldText and hands it to delayVerdict or
 * addressVerdict. Each verdict is a default one when the text is fine, a warning that still lets
 * code be generated, or a blocking message. Delays go through delayMilliseconds, and addresses go
 * through the same browser-style clean-up that scheme and isWebAddress use. A blocking sound delay
 * is softened to a warning while sound is off.
 */
#include "core/embed/FieldRules.h"

#include "core/settings/SettingKey.h"

#include "core/text/TextRules.h"
#include "core/text/WholeNumber.h"

#include <QCoreApplication>
#include <QRegularExpression>

#include <limits>

namespace {

// What a browser makes of an address before it reads it: blanks and controls around it go, and so
// do tabs and line breaks anywhere in it.
QString asBrowserReads(const QString &address)
{
    QString text = controlTrimmed(address);
    text.remove(QLatin1Char('\t'));
    text.remove(QLatin1Char('\n'));
    text.remove(QLatin1Char('\r'));
    return text;
}

FieldRules::Verdict delayVerdict(FieldRules::Field field, const QString &text)
{
    using FieldRules::Level;
    const QString trimmed = controlTrimmed(text);
    const std::optional<qint32> ms = FieldRules::delayMilliseconds(text);
    if (ms) {
        // A positive delay gets a default verdict with no text.
        if (*ms > 0)
            return {};
        // Zero and negatives still give code, with a warning worded for the field; the activation
        // delay takes the default wording.
        switch (field) {
        case FieldRules::Field::PulseDelay:
            return {Level::Warning, QCoreApplication::translate(
                                        "FieldRules", "0 or less: the title switches at once, without a pause")};
        case FieldRules::Field::SoundDelay:
            return {Level::Warning,
                    QCoreApplication::translate("FieldRules", "0 or less: the sound repeats at once, without a pause")};
        default:
            return {Level::Warning, QCoreApplication::translate("FieldRules", "0 or less: starts at once")};
        }
    }
    // The messages are tried from most to least specific: empty, then a decimal such as "1.5",
    // ",5" or "2,", then plain digits. Digits that delayMilliseconds refused can only be out of
    // range: "3000000" seconds is 3,000,000,000 ms, past the 32-bit limit, and the message names
    // the 2147483 seconds that fit.
    static const QRegularExpression decimal(QStringLiteral("^[+-]?(\\d+[.,]\\d*|[.,]\\d+)$"));
    static const QRegularExpression digits(QStringLiteral("^[+-]?\\d+$"));
    if (trimmed.isEmpty())
        return {Level::Blocking, QCoreApplication::translate("FieldRules", "Enter the number of seconds")};
    if (decimal.match(trimmed).hasMatch())
        return {Level::Blocking,
                QCoreApplication::translate("FieldRules", "Whole seconds only, without a decimal part")};
    if (digits.match(trimmed).hasMatch())
        return {Level::Blocking, QCoreApplication::translate("FieldRules", "Too long: at most %1 seconds")
                                     .arg(std::numeric_limits<qint32>::max() / 1000)};
    // Anything else, such as "abc" or "1e3".
    return {Level::Blocking, QCoreApplication::translate("FieldRules", "Not a number of seconds")};
}

FieldRules::Verdict addressVerdict(FieldRules::Field field, const QString &text)
{
    using FieldRules::Level;
    const QString address = asBrowserReads(text);
    // "//host/..." takes the page's own scheme, so it stays on the web.
    if (address.isEmpty() || FieldRules::isWebAddress(address) || address.startsWith(QLatin1String("//")))
        return {};
    const QString scheme = FieldRules::scheme(address);
    // Some other scheme, such as "mailto:" or "ftp:", is named in the warning.
    if (!scheme.isEmpty())
        return {Level::Warning, QCoreApplication::translate(
                                    "FieldRules", "\"%1:\" is no web address: browsers would run or open it from your "
                                                  "visitors' page. Use http:// or https:// unless you mean it.")
                                    .arg(scheme)};
    // Taken relative to the visitor's page (or its site, with a leading "/").
    const QString where = address.startsWith(QLatin1Char('/'))
                              ? QCoreApplication::translate("FieldRules", "<their site>%1").arg(address)
                              : QCoreApplication::translate("FieldRules", "<their page>/%1").arg(address);
    // Without a scheme the address is relative, and the warning shows where it would point for
    // this field.
    if (field == FieldRules::Field::CustomSound)
        return {Level::Warning,
                QCoreApplication::translate("FieldRules", "No http:// or https://: the sound would be looked for at %1")
                    .arg(where)};
    return {
        Level::Warning,
        QCoreApplication::translate("FieldRules", "No http:// or https://: visitors would be sent to %1").arg(where)};
}

} // namespace

namespace FieldRules {

QList<Field> fields()
{
    return {Field::ActivationDelay, Field::PulseDelay, Field::SoundDelay, Field::RedirectUrl, Field::CustomSound};
}

QString settingKey(Field field)
{
    switch (field) {
    case Field::ActivationDelay:
        return settingName(SettingKey::ActivationDelay);
    case Field::PulseDelay:
        return settingName(SettingKey::PulseDelay);
    case Field::SoundDelay:
        return settingName(SettingKey::SoundDelay);
    case Field::RedirectUrl:
        return settingName(SettingKey::RedirectUrl);
    case Field::CustomSound:
        return settingName(SettingKey::CustomSound);
    }
    // Reached only for a value outside the enum; the same holds after the switches in fieldText
    // and check.
    return {};
}

QString fieldText(const EmbedSettings &settings, Field field)
{
    switch (field) {
    case Field::ActivationDelay:
        return settings.activationDelay;
    case Field::PulseDelay:
        return settings.pulseDelay;
    case Field::SoundDelay:
        return settings.soundDelay;
    case Field::RedirectUrl:
        return settings.redirectUrl;
    case Field::CustomSound:
        return settings.customSound;
    }
    return {};
}

Verdict check(const EmbedSettings &settings, Field field)
{
    const QString text = fieldText(settings, field);
    switch (field) {
    case Field::ActivationDelay:
    case Field::PulseDelay:
        return delayVerdict(field, text);
    case Field::SoundDelay: {
        Verdict verdict = delayVerdict(field, text);
        // Only a blocking verdict is softened; the warning for zero or less stays as it is even
        // while sound is off.
        if (verdict.blocks() && !settings.enableSound) {
            // The script never reads it while sound is off.
            verdict.level = Level::Warning;
            verdict.text =
                QCoreApplication::translate("FieldRules", "%1 (not used while the sound is off)").arg(verdict.text);
        }
        return verdict;
    }
    case Field::RedirectUrl:
    case Field::CustomSound:
        return addressVerdict(field, text);
    }
    return {};
}

// The trimmed text is parsed as whole seconds and multiplied in 64 bits, so overflow is caught in
// both directions: "5" gives 5000, "-3" gives -3000, which is accepted and left to delayVerdict's
// warning.
std::optional<qint32> delayMilliseconds(const QString &text)
{
    const std::optional<qint32> seconds = parseWholeNumber(controlTrimmed(text));
    if (!seconds)
        return std::nullopt;
    const qint64 ms = qint64(*seconds) * 1000;
    if (ms > std::numeric_limits<qint32>::max() || ms < std::numeric_limits<qint32>::min())
        return std::nullopt;
    return qint32(ms);
}

QString scheme(const QString &address)
{
    const QString text = asBrowserReads(address);
    static const QRegularExpression schemePart(QStringLiteral("^([A-Za-z][A-Za-z0-9+.-]*):"));
    const QRegularExpressionMatch m = schemePart.match(text);
    return m.hasMatch() ? asciiLowered(m.captured(1)) : QString();
}

QString browserForm(const QString &address)
{
    return asBrowserReads(address);
}

bool isWebAddress(const QString &address)
{
    // Only http and https qualify; "//host/..." has no scheme and is false here, although
    // addressVerdict lets it pass.
    const QString s = scheme(address);
    return s == QLatin1String("http") || s == QLatin1String("https");
}

QString notWebAddressWarning(const QString &address)
{
    const QString s = scheme(address);
    // With a scheme the warning names it; otherwise it gives the general rule only.
    if (!s.isEmpty())
        return QCoreApplication::translate(
                   "FieldRules", "\"%1:\" is no web address, so it is not opened. Only addresses that start with "
                                 "http:// or https:// can be tested.")
            .arg(s);
    return QCoreApplication::translate("FieldRules",
                                       "Only addresses that start with http:// or https:// can be tested.");
}

} // namespace FieldRules
