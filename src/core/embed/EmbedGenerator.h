#pragma once

#include <QString>
#include <QStringList>

// The settings of both pages as "Generate Code" reads them.
struct EmbedSettings
{
    QString activationDelay = QStringLiteral("3");
    bool once = false;
    bool pulsate = true;
    QString pulseDelay = QStringLiteral("1");
    QString message;
    QString redirectUrl;
    bool enableSound = true;
    int volumeIndex = 8;  // 0..10 for "0%".."100%"
    int soundIndex = 0;   // 0..19 for "Sound 1".."Sound 20"
    int repeatIndex = 3;  // index into repeatItems()
    QString soundDelay = QStringLiteral("30");
    QString customSound;
};

// The first failing check, in the order they run.
enum class EmbedFailure { None, ActivationDelay, PulseDelay, SoundDelay, Message };

struct EmbedResult
{
    EmbedFailure failure = EmbedFailure::None;
    QString code;
};

namespace EmbedGenerator {

QStringList volumeItems();  // "0%" .. "100%"
QStringList repeatItems();  // "forever", "1 time", ...
QString warningText(EmbedFailure failure);
// Whether the warning for `failure` brings the "Step 1" page into view.
bool failureShowsMainSettings(EmbedFailure failure);
// The settings key (and control name) of the field the failure is about; empty for None.
QString failureKey(EmbedFailure failure);

// The repeat entry as the script's sound total: "0" for forever, else the count.
QString soundTotal(int repeatIndex);
// Escapes a value for a single-quoted script string that sits inside an HTML script element.
QString escapeScriptString(const QString &value);

EmbedResult generate(const EmbedSettings &settings);

} // namespace EmbedGenerator
