#pragma once

#include "core/common/Result.h"
#include "core/online/FetchSettings.h"

#include <QString>
#include <QStringList>

// The maker's addresses, all under one base ("https://host" without a trailing slash).
struct MakerAddresses
{
    QString base;

    static MakerAddresses forBase(QString base);
    // The base the program was built with (QUORBLE_MAKER_URL).
    static QString builtInBase();

    QString resources() const;
    QString help() const;
    QString download() const;
    QString version() const;
    QString home() const;
    QString welcome() const;
    QString previewBanner() const;
};

// Where the program keeps its files. A copy in a system folder, or in a folder it cannot write,
// keeps them in the user's data folder instead of beside the executable.
struct ProgramPaths
{
    QString programDir;        // folder of the executable, with a trailing separator
    QString settingsFile;      // quorble.ini
    QString messagesFile;      // searchesdata.spbd
    QString previewFile;       // previewpage.html
    QString defaultWorkingDir; // where the file dialogs start: programDir, or the documents of an installed copy
    // When the files live in the data folder: the settings and data files beside the executable,
    // which a copy in a folder it cannot write may still have from before. Empty otherwise.
    QString settingsBeside;
    QString messagesBeside;

    static ProgramPaths forExecutableDir(const QString &executableDir);
    // The same, with the decision whether the executable's folder can take the files made already.
    static ProgramPaths forExecutableDir(const QString &executableDir, bool folderWritable);

    // The settings file to read: the program's own, or, until that exists, the one beside the executable.
    QString settingsToRead() const;
};

// Copies the settings and data files beside the executable into the data folder, each only when it
// is there (a regular file) and the data folder has none yet, so a copy that cannot write its own
// folder keeps what the user had and saves it from now on. A copy that fails leaves everything as it
// was, and the other file is still tried.
struct Adoption
{
    QStringList adopted;     // the files copied, at their new place
    QList<Failure> failures; // the copies that failed
};
Adoption adoptFilesBesideExecutable(const ProgramPaths &paths);

// What every window needs to know about the running program. Built once in main() and passed in.
struct ProgramContext
{
    QString version = QStringLiteral("1.0.0.9");
    ProgramPaths paths;
    MakerAddresses maker;
    FetchSettings fetchSettings;

    static ProgramContext forExecutableDir(const QString &executableDir,
                                           const QString &makerBase = MakerAddresses::builtInBase());
};

// True for folders of system-wide installs (/usr/bin, /usr/local/bin, /opt/..., ...): a copy there is
// shared by every user, so it must not keep one user's files beside itself, even when run as root.
bool isSystemInstallDir(const QString &executableDir);
