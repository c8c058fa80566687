#pragma once

#include <QString>

namespace SoundRules {

// An example of a custom sound address on the user's own site.
QString exampleCustomSoundUrl();
// The custom sound address to play, trimmed, or an empty text when it holds no "http" in any case.
QString playableCustomLink(const QString &fieldText);
QString customSoundWarning();

} // namespace SoundRules
