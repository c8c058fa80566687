#pragma once

#include <QString>
#include <QStringList>

#include <optional>
#include <utility>
#include <variant>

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
    int volumeIndex = 8; // 0..10 for "0%".."100%"
    int soundIndex = 0;  // 0..19 for "Sound 1".."Sound 20"
    int repeatIndex = 3; // index into repeatItems()
    QString soundDelay = QStringLiteral("30");
    QString customSound;

    // Visitor options, all off by default. With all of them off the code is the classic script,
    // byte for byte; any of them on gives the visitor script with only the parts it needs.
    bool reducedMotion = false;       // the title changes once and never pulses when the visitor asks for less motion
    bool stopAfter = false;           // pulsing and sound end after stopAfterIndex's minutes hidden
    int stopAfterIndex = 3;           // index into stopAfterItems(): 5 minutes
    bool redirectOnlyAlerted = false; // redirect only when the alert started while hidden
    bool rotate = false;              // the title goes through the message and rotateMessages in turn
    QStringList rotateMessages;
    bool faviconBadge = false;     // a dot on the page's icon while the alert runs
    bool clockTiming = false;      // phases from the clock, so a throttled tab wakes up in step
    bool analytics = false;        // events for the site's analytics when the alert starts and at the return
    bool titlePlaceholder = false; // "{title}" in a message stands for the page's own title
    bool welcomeBack = false;      // welcomeMessage greets an alerted visitor's return for a moment
    QString welcomeMessage = QStringLiteral("Welcome back!");
    int welcomeIndex = 2;         // index into welcomeItems(): 3 seconds
    bool soundAfterClick = false; // the visitor's first click readies the sound for a later alert
    // How long "Activate only once" lasts: 0 each page view, 1 each browser session, 2 onceDaysIndex's days.
    int onceScopeIndex = 0;
    int onceDaysIndex = 0;        // index into onceDaysItems(): 1 day
    bool languages = false;       // a visitor whose browser asks for one of these languages gets its message
    QStringList languageMessages; // "tag=message", the tag a language tag such as de or fr-CA
};

// The first failing check, in the order they run.
enum class EmbedFailure { None, ActivationDelay, PulseDelay, SoundDelay, Message };

struct EmbedResult
{
    EmbedFailure failure = EmbedFailure::None;
    QString code;
};

// How long "Activate only once" lasts: the page view, the browser session (sessionStorage), or a
// number of days (localStorage).
enum class OnceScope { PageView, Session, Days };

// What the generated script is given, worked out from the settings once: the generator writes
// these values into the script, and the tab preview plays them, so the two cannot disagree.
struct ScriptValues
{
    bool visitorScript = false; // any visitor option on: the visitor script, else the classic one
    qint32 start = 0;           // milliseconds, as the script gets them
    bool once = false;
    bool pulse = true;
    qint32 pulseDelay = 0;
    bool sound = true;
    int soundTotal = 0; // 0 for forever
    qint32 soundDelay = 0;
    int volume = 8;       // 0..10
    QStringList messages; // the message, then the rotating ones (visitor script only)
    QString redirectUrl;
    QString soundFile;
    // Visitor script parts.
    bool reducedMotion = false;
    bool stopAfter = false;
    qint32 stopAfterMs = 0;
    bool redirectOnlyAlerted = false;
    bool faviconBadge = false;
    bool clockTiming = false;
    bool analytics = false;
    bool titlePlaceholder = false;
    QString welcome; // empty for none
    qint32 welcomeMs = 0;
    bool soundAfterClick = false;
    OnceScope onceScope = OnceScope::PageView; // "once" (and only with it): where the script notes the alert
    int onceDays = 1;
    // The messages by language: the tag in lower case, and the message instead of the main one.
    QList<std::pair<QString, QString>> languages;
};

namespace EmbedGenerator {

QStringList volumeItems();    // "0%" .. "100%"
QStringList repeatItems();    // "forever", "1 time", ...
QStringList stopAfterItems(); // "1 minute", "2 minutes", ...
// The entry of stopAfterItems() in minutes; the default entry's for an index outside the list.
int stopAfterMinutes(int stopAfterIndex);
QStringList welcomeItems();   // "1 second" .. "10 seconds"
QStringList onceScopeItems(); // "each page view", "each browser session", "every few days"
QStringList onceDaysItems();  // "1 day" .. "365 days"
// The entry of welcomeItems() in seconds; the default entry's for an index outside the list.
int welcomeSeconds(int welcomeIndex);
// Whether `tag` is a language tag as BCP 47 writes one: a language of two or three letters (perhaps
// with extended subtags), then perhaps a script (four letters), a region (two letters or three
// digits) and variants. The rarely used longer languages, extensions and private use are not taken.
bool isLanguageTag(const QString &tag);
// A "tag=message" entry of the messages by language, its tag and message trimmed; nullopt when the
// tag is not a language tag or the message is empty.
std::optional<std::pair<QString, QString>> languageEntry(const QString &entry);
// Whether any visitor option changes the code (rotation counts only with messages to rotate).
bool usesVisitorScript(const EmbedSettings &settings);
QString warningText(EmbedFailure failure);
// Whether the warning for `failure` brings the "Step 1" page into view.
bool failureShowsMainSettings(EmbedFailure failure);
// The settings key (and control name) of the field the failure is about; empty for None.
QString failureKey(EmbedFailure failure);

// The repeat entry as the script's sound total: "0" for forever, else the count.
QString soundTotal(int repeatIndex);
// Escapes a value for a single-quoted script string that sits inside an HTML script element.
QString escapeScriptString(const QString &value);

// The values for the script, or the first check that fails.
std::variant<ScriptValues, EmbedFailure> scriptValues(const EmbedSettings &settings);

EmbedResult generate(const EmbedSettings &settings);

} // namespace EmbedGenerator
