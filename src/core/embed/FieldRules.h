#pragma once

#include "core/embed/EmbedGenerator.h"

#include <QList>
#include <QString>

#include <optional>

// The rules for the fields a user types numbers and addresses into. "Generate Code" refuses what
// they call blocking, and the hints beside the fields show the same verdicts while the user types,
// so the two cannot disagree.
namespace FieldRules {

enum class Field { ActivationDelay, PulseDelay, SoundDelay, RedirectUrl, CustomSound };

// Every field above, so a caller can check them all; a new field goes here too.
QList<Field> fields();

enum class Level {
    Fine,
    Warning,  // worth knowing, but the code is generated as typed
    Blocking, // "Generate Code" refuses it
};

struct Verdict
{
    Level level = Level::Fine;
    QString text; // one short line; empty when fine

    bool blocks() const { return level == Level::Blocking; }
    bool operator==(const Verdict &) const = default;
};

// The settings key of the field, which is also the object name of its control.
QString settingKey(Field field);
// The field's text in `settings`.
QString fieldText(const EmbedSettings &settings, Field field);

// The verdict on a field as it stands in `settings` (the sound delay matters only while sound is on).
Verdict check(const EmbedSettings &settings, Field field);

// A delay in seconds as milliseconds, or nothing when the text is no whole number or the product
// leaves the 32-bit range.
std::optional<qint32> delayMilliseconds(const QString &text);

// The scheme of an address as a browser reads it, lowered ("javascript" for " java\tscript:x"):
// blanks and controls around it are dropped and tabs and line breaks inside it are ignored. Empty
// when the address has none and so is taken relative to the page.
QString scheme(const QString &address);
// The address as a browser reads it: blanks and controls around it dropped, tabs and line breaks
// inside it removed.
QString browserForm(const QString &address);
// Whether the address names its web scheme: http or https.
bool isWebAddress(const QString &address);
// Why "Test" does not open `address`.
QString notWebAddressWarning(const QString &address);

} // namespace FieldRules
