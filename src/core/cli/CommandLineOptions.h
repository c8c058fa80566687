#pragma once

#include "core/settings/SettingKey.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// Every option of the command line in one table. The parser, the help text and the man page are
// made from it, and the settings overrides name their setting by its SettingKey,
// so a new setting is one more row here.
namespace CommandLineOptions {

enum class Action {
    Help,
    Version,
    SettingsFile, // --settings FILE
    OutputFile,   // --output FILE
    Format,       // --format inline|js
    Csp,          // --csp: the Content-Security-Policy lines after the code
    SetValue,     // a text setting takes the value; a list setting the index of the value among choices()
    TurnOn,       // a flag setting becomes true
    TurnOff,      // a flag setting becomes false
};

struct Option
{
    QStringList names; // without dashes; one letter for a short name
    Action action;
    std::optional<SettingKey> setting; // SetValue/TurnOn/TurnOff: the setting it gives a value
    const char *valueName;             // null for a switch; translated in context "CommandLine"
    const char *description;
    QStringList (*choices)() = nullptr; // a list setting: the value for each index of its list

    QString longName() const { return names.constLast(); }
    bool takesValue() const { return valueName != nullptr; }
    // The translated description, with the accepted values of a list setting added.
    QString helpText() const;
    // What the setting is when neither an option nor the settings file gives it, from the settings
    // table: "(default: 3)" for a value, "(default)" for the switch that matches the default; empty
    // for an option that sets nothing.
    QString defaultNote() const;
};

// Every option, in the order help and man page list them.
const QList<Option> &table();

QString commandName();  // "generate"
QString inlineFormat(); // "inline": the script element, as the window shows it
QString scriptFormat(); // "js": the script's body, for a file of its own

} // namespace CommandLineOptions
