/*
 * Custom sound helpers: an example address, a check on the typed link, and a translated warning.
 */
#include "core/sounds/SoundRules.h"

#include "core/text/TextRules.h"

#include <QCoreApplication>

namespace SoundRules {

QString exampleCustomSoundUrl()
{
    return QStringLiteral("https://www.example.com/sounds/my-sound-file.mp3");
}

QString playableCustomLink(const QString &fieldText)
{
    const QString link = controlTrimmed(fieldText);
    // A substring test after lowering A to Z, so "HTTP" or "http" anywhere passes, not only at the
    // start.
    return asciiLowered(link).contains(QLatin1String("http")) ? link : QString();
}

QString customSoundWarning()
{
    return QCoreApplication::translate("SoundRules",
                                       "You must enter the web link of your custom sound file. Example: %1")
        .arg(exampleCustomSoundUrl());
}

} // namespace SoundRules
