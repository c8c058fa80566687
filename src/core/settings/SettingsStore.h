#pragma once

#include "embed/EmbedGenerator.h"

#include <QString>

// The settings file's keys and how the settings pages map onto them.
namespace SettingsStore {

QString section(); // "SETTINGS"

struct Loaded
{
    EmbedSettings settings;
    QString workingDir;
};

// Reads every key; a missing key, an unreadable number or a list index outside its list gives that
// key's default. `defaultWorkingDir` stands for a missing "WorkingDir".
Loaded load(const QString &iniPath, const QString &defaultWorkingDir);

// Writes the twelve keys of the settings pages in their usual order, in one atomic replacement.
bool save(const QString &iniPath, const EmbedSettings &settings, QString *error);
bool saveWorkingDir(const QString &iniPath, const QString &workingDir, QString *error);
// The folder "Open last working folder" opens.
QString lastWorkingFolder(const QString &iniPath, const QString &workingDir);

} // namespace SettingsStore
