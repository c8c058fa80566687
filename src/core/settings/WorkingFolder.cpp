/*
 * Holds the working folder and the settings file that stores it. rememberFileOf changes the folder
 * and writes it; setPath changes it in memory only, signalling any change; lastStored reads the
 * file.
 */
#include "core/settings/WorkingFolder.h"

#include "core/settings/SettingsStore.h"
#include "core/text/TextRules.h"

WorkingFolder::WorkingFolder(QString settingsFile, QString folder, QObject *parent)
    : QObject(parent)
    , m_settingsFile(std::move(settingsFile))
    , m_path(std::move(folder))
{}

Result<void> WorkingFolder::rememberFileOf(const QString &fileName)
{
    // The path and the changed signal come first, so they hold even when the write then fails.
    setPath(folderPart(fileName));
    return SettingsStore::saveWorkingDir(m_settingsFile, m_path);
}

void WorkingFolder::setPath(const QString &folder)
{
    if (folder == m_path)
        return;
    m_path = folder;
    emit changed(m_path);
}

QString WorkingFolder::lastStored() const
{
    return SettingsStore::lastWorkingFolder(m_settingsFile, m_path);
}
