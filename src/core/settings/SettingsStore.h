#pragma once

#include "core/embed/EmbedGenerator.h"

#include <QString>
#include <QStringList>

// The settings file: the keys of SettingsModel's table in section "SETTINGS", plus "WorkingDir".
namespace SettingsStore {

QString section(); // "SETTINGS"

struct Loaded
{
    EmbedSettings settings;
    QString workingDir;
    // Why the file exists but could not be read (every value is then its default); empty otherwise.
    QString readError;
};

// Reads every key of the table; a missing key, an unreadable number or a list index outside its list gives that
// key's default. `defaultWorkingDir` stands for a missing "WorkingDir".
Loaded load(const QString &iniPath, const QString &defaultWorkingDir);

// Writes the keys of the table in its order, in one atomic replacement.
bool save(const QString &iniPath, const EmbedSettings &settings, QString *error);
bool saveWorkingDir(const QString &iniPath, const QString &workingDir, QString *error);
// Whether a list of texts (the rotating messages) fits the file's longest value, so it reads back whole.
bool fitsInFile(const QStringList &texts);
// The folder "Open last working folder" opens.
QString lastWorkingFolder(const QString &iniPath, const QString &workingDir);

} // namespace SettingsStore
