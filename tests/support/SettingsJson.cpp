/*
 * Fills EmbedSettings from a test's JSON object one key at a time and rejects the first key it
 * does not know or whose value has the wrong type. Text fields go through readText, which accepts
 * numbers too. Index fields need numbers, and list fields need arrays of strings. The remaining
 * boolean flags are found in visitorFlags and set through member pointers.
 */
#include "SettingsJson.h"

#include <QJsonArray>
#include <QJsonValue>

#include <map>

namespace {

// Delay fields are text in the window; a test may give them as numbers too.
bool readText(const QJsonValue &value, QString *out)
{
    if (value.isString()) {
        *out = value.toString();
        return true;
    }
    if (value.isDouble()) {
        *out = QString::number(value.toInteger());
        return true;
    }
    return false;
}

// Appends, so entries already in the list stay in front. It stops at the first element that is not
// a string, keeping the strings before it.
bool readTexts(const QJsonArray &values, QStringList *out)
{
    for (const QJsonValue &v : values) {
        if (!v.isString())
            return false;
        *out << v.toString();
    }
    return true;
}

// Member pointers let one lookup set any of these bool fields. A listed key with a value that is
// not a bool falls through to the failure branch.
const std::map<QString, bool EmbedSettings::*> visitorFlags = {
    {QStringLiteral("reducedMotion"), &EmbedSettings::reducedMotion},
    {QStringLiteral("stopAfter"), &EmbedSettings::stopAfter},
    {QStringLiteral("redirectOnlyAlerted"), &EmbedSettings::redirectOnlyAlerted},
    {QStringLiteral("rotate"), &EmbedSettings::rotate},
    {QStringLiteral("faviconBadge"), &EmbedSettings::faviconBadge},
    {QStringLiteral("clockTiming"), &EmbedSettings::clockTiming},
    {QStringLiteral("analytics"), &EmbedSettings::analytics},
    {QStringLiteral("titlePlaceholder"), &EmbedSettings::titlePlaceholder},
    {QStringLiteral("welcomeBack"), &EmbedSettings::welcomeBack},
    {QStringLiteral("soundAfterClick"), &EmbedSettings::soundAfterClick},
    {QStringLiteral("languages"), &EmbedSettings::languages},
};

} // namespace

// No key is required: an empty object returns true and leaves settings unchanged.
bool settingsFromJson(const QJsonObject &o, EmbedSettings *settings, QString *badKey)
{
    EmbedSettings &s = *settings;
    for (auto it = o.begin(); it != o.end(); ++it) {
        const QString key = it.key();
        const QJsonValue v = it.value();
        bool ok = true;
        // Index, bool and list keys test the value's type in the condition itself, so a wrong type
        // skips to the later branches and ends in ok = false. For example, "pulsate": "yes" fails
        // with badKey "pulsate".
        if (key == QLatin1String("activationDelay"))
            ok = readText(v, &s.activationDelay);
        else if (key == QLatin1String("pulseDelay"))
            ok = readText(v, &s.pulseDelay);
        else if (key == QLatin1String("soundDelay"))
            ok = readText(v, &s.soundDelay);
        else if (key == QLatin1String("message"))
            ok = readText(v, &s.message);
        else if (key == QLatin1String("redirectUrl"))
            ok = readText(v, &s.redirectUrl);
        else if (key == QLatin1String("customSound"))
            ok = readText(v, &s.customSound);
        else if (key == QLatin1String("welcomeMessage"))
            ok = readText(v, &s.welcomeMessage);
        else if (key == QLatin1String("welcomeIndex") && v.isDouble())
            s.welcomeIndex = v.toInt();
        else if (key == QLatin1String("onceScopeIndex") && v.isDouble())
            s.onceScopeIndex = v.toInt();
        else if (key == QLatin1String("onceDaysIndex") && v.isDouble())
            s.onceDaysIndex = v.toInt();
        else if (key == QLatin1String("once") && v.isBool())
            s.once = v.toBool();
        else if (key == QLatin1String("pulsate") && v.isBool())
            s.pulsate = v.toBool();
        else if (key == QLatin1String("enableSound") && v.isBool())
            s.enableSound = v.toBool();
        else if (key == QLatin1String("volumeIndex") && v.isDouble())
            s.volumeIndex = v.toInt();
        else if (key == QLatin1String("soundIndex") && v.isDouble())
            s.soundIndex = v.toInt();
        else if (key == QLatin1String("repeatIndex") && v.isDouble())
            s.repeatIndex = v.toInt();
        else if (key == QLatin1String("stopAfterIndex") && v.isDouble())
            s.stopAfterIndex = v.toInt();
        else if (key == QLatin1String("rotateMessages") && v.isArray())
            ok = readTexts(v.toArray(), &s.rotateMessages);
        else if (key == QLatin1String("languageMessages") && v.isArray())
            ok = readTexts(v.toArray(), &s.languageMessages);
        else if (const auto flag = visitorFlags.find(key); flag != visitorFlags.end() && v.isBool())
            s.*(flag->second) = v.toBool();
        else
            ok = false;
        // Fields set from earlier keys stay set. QJsonObject iterates its keys in sorted order, so
        // the key reported is the first bad one alphabetically.
        if (!ok) {
            *badKey = key;
            return false;
        }
    }
    return true;
}
