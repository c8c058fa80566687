#include "sounds/SoundRules.h"

#include "text/TextRules.h"

namespace SoundRules {

QString exampleCustomSoundUrl()
{
    return QStringLiteral("https://www.example.com/sounds/my-sound-file.mp3");
}

QString playableCustomLink(const QString &fieldText)
{
    const QString link = Trim(fieldText);
    return AsciiLower(link).contains(QLatin1String("http")) ? link : QString();
}

QString customSoundWarning()
{
    return QStringLiteral("You must enter the web link of your custom sound file. Example: ") + exampleCustomSoundUrl();
}

} // namespace SoundRules
