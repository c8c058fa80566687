#pragma once

#include "core/common/Result.h"
#include "core/embed/EmbedGenerator.h"

#include <QString>
#include <QStringList>

// The settings file: the keys of SettingsModel's table in section "SETTINGS", plus "WorkingDir".
namespace SettingsStore {

QString section();       // "SETTINGS"
QString workingDirKey(); // "WorkingDir": the last working folder, beside the table's keys

struct Loaded
{
    EmbedSettings settings;
    QString workingDir;
};

// Reads every key of the table; a missing key, an unreadable number or a list index outside its list gives that
// key's default, and a missing file gives every default. `defaultWorkingDir` stands for a missing
// "WorkingDir". Fails only when the file exists but cannot be read.
Result<Loaded> load(const QString &iniPath, const QString &defaultWorkingDir);

// Writes the keys of the table in its order, in one atomic replacement.
Result<void> save(const QString &iniPath, const EmbedSettings &settings);
Result<void> saveWorkingDir(const QString &iniPath, const QString &workingDir);
// Whether a list of texts (the rotating messages) fits the file's longest value, so it reads back whole.
bool fitsInFile(const QStringList &texts);
// The folder "Open last working folder" opens.
QString lastWorkingFolder(const QString &iniPath, const QString &workingDir);

} // namespace SettingsStore
