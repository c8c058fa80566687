#pragma once

#include "core/embed/EmbedGenerator.h"

#include <QJsonObject>
#include <QString>

// The settings of the three pages as the browser tests write them: one JSON object with keys like
// "activationDelay", "pulsate", "rotateMessages". Fills `settings` from it; a key it does not know,
// or a value of the wrong type, fails with that key in `badKey` (a misspelt key would silently test
// the defaults).
bool settingsFromJson(const QJsonObject &object, EmbedSettings *settings, QString *badKey);
