#pragma once

#include "core/common/Result.h"

#include <QObject>
#include <QString>

// The last folder a text file was saved to or read from. The main window and the Saved Messages
// dialog share one, so the file dialogs of both start where the user last was; it is kept in the
// settings file under "WorkingDir".
class WorkingFolder : public QObject
{
    Q_OBJECT

public:
    WorkingFolder(QString settingsFile, QString folder, QObject *parent = nullptr);

    QString path() const { return m_path; }
    // Takes the folder part of `fileName` as the new working folder and writes it to the settings file.
    Result<void> rememberFileOf(const QString &fileName);
    // Replaces the folder without writing it (a value read from the settings file).
    void setPath(const QString &folder);
    // The folder "Open last working folder" opens: the stored one, or the current one when none is stored.
    QString lastStored() const;

signals:
    void changed(const QString &folder);

private:
    QString m_settingsFile;
    QString m_path;
};
