/*
 * Builds the running program's context. The maker's addresses are all derived from one base with
 * its trailing slashes removed. The file locations come from the executable's folder: files stay
 * beside the executable unless that folder is a system install or a file cannot be created in it,
 * and then they go to the user's app data folder and the old beside-executable paths are recorded.
 * settingsToRead and adoptFilesBesideExecutable use those recorded paths to keep reading, and to
 * copy, what an earlier run left beside the executable.
 */
#include "core/program/ProgramContext.h"

#include "core/files/SafeFile.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryFile>

#include <utility>

namespace {

QString withTrailingSeparator(const QString &dir)
{
    // Appends '/' only when it is missing, so "/a/b" and "/a/b/" both give "/a/b/". Callers join
    // file names directly onto the result.
    return dir.endsWith(QLatin1Char('/')) ? dir : dir + QLatin1Char('/');
}

// A folder counts as writable when a file can really be created in it: permission bits alone
// do not tell (read-only mounts, ACLs).
bool canCreateFilesIn(const QString &dir)
{
    // QTemporaryFile fills in the XXXXXX itself and by default removes the probe file when it goes
    // out of scope, so the check leaves nothing behind.
    QTemporaryFile probe(dir + QStringLiteral(".quorble-probe-XXXXXX"));
    return probe.open();
}

} // namespace

MakerAddresses MakerAddresses::forBase(QString base)
{
    while (base.endsWith(QLatin1Char('/')))
        base.chop(1);
    return MakerAddresses{base};
}

QString MakerAddresses::builtInBase()
{
    return QStringLiteral(QUORBLE_MAKER_URL);
}

QString MakerAddresses::resources() const
{
    return base + QStringLiteral("/resources.php");
}

QString MakerAddresses::help() const
{
    return base + QStringLiteral("/apps/quorble/help.php");
}

QString MakerAddresses::download() const
{
    return base + QStringLiteral("/apps/quorble/download.php");
}

QString MakerAddresses::version() const
{
    return base + QStringLiteral("/apps/quorble/version.php");
}

QString MakerAddresses::home() const
{
    return base + QStringLiteral("/");
}

QString MakerAddresses::welcome() const
{
    return base + QStringLiteral("/apps/quorble/welcome.php");
}

QString MakerAddresses::previewBanner() const
{
    return base + QStringLiteral("/apps/quorble/images/quorble-preview.png");
}

bool isSystemInstallDir(const QString &executableDir)
{
    // Absolute and cleaned, so a relative folder or "/usr/local/../bin" is compared as "/usr/bin".
    // The trailing slash of programDir is dropped too.
    const QString dir = QDir::cleanPath(QFileInfo(executableDir).absoluteFilePath());
    static const QLatin1String systemRoots[] = {QLatin1String("/usr"), QLatin1String("/opt"), QLatin1String("/bin"),
                                                QLatin1String("/sbin"), QLatin1String("/snap")};
    for (const QLatin1String root : systemRoots) {
        // Matches whole path components only: "/usr" and "/usr/bin" match, but "/usrdata" does
        // not, because the root must be followed by '/'.
        if (dir == root || dir.startsWith(QString(root) + QLatin1Char('/')))
            return true;
    }
    return false;
}

ProgramPaths ProgramPaths::forExecutableDir(const QString &executableDir)
{
    const QString dir = withTrailingSeparator(QDir::cleanPath(QFileInfo(executableDir).absoluteFilePath()));
    // The probe runs on the normalized folder. The overload below takes the result, so it can also
    // be given directly.
    return forExecutableDir(executableDir, canCreateFilesIn(dir));
}

ProgramPaths ProgramPaths::forExecutableDir(const QString &executableDir, bool folderWritable)
{
    ProgramPaths p;
    p.programDir = withTrailingSeparator(QDir::cleanPath(QFileInfo(executableDir).absoluteFilePath()));
    QString filesDir = p.programDir;
    if (isSystemInstallDir(p.programDir) || !folderWritable) {
        const QString data = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
        // When the data location is empty or cannot be created, filesDir stays the program folder.
        // The files then stay beside the executable and no beside paths are set.
        if (!data.isEmpty() && QDir().mkpath(data))
            filesDir = withTrailingSeparator(data);
    }
    p.settingsFile = filesDir + QStringLiteral("quorble.ini");
    p.messagesFile = filesDir + QStringLiteral("searchesdata.spbd");
    p.previewFile = filesDir + QStringLiteral("previewpage.html");
    // An installed copy starts its file dialogs in the user's documents, not in a system folder.
    p.defaultWorkingDir = p.programDir;
    // The beside paths are filled only when the files moved. An empty settingsBeside or
    // messagesBeside means there is nothing to fall back to or adopt.
    if (filesDir != p.programDir) {
        const QString docs = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        p.defaultWorkingDir = withTrailingSeparator(docs.isEmpty() ? QDir::homePath() : docs);
        p.settingsBeside = p.programDir + QStringLiteral("quorble.ini");
        p.messagesBeside = p.programDir + QStringLiteral("searchesdata.spbd");
    }
    return p;
}

QString ProgramPaths::settingsToRead() const
{
    // Falls back to the beside file only while the program's own settings file is missing and the
    // beside one is a regular file.
    if (!settingsBeside.isEmpty() && !QFileInfo::exists(settingsFile) && QFileInfo(settingsBeside).isFile())
        return settingsBeside;
    return settingsFile;
}

Adoption adoptFilesBesideExecutable(const ProgramPaths &paths)
{
    // Far above what either file ever holds; a larger one is not ours to copy.
    constexpr qint64 kMaxBytes = 256LL * 1024 * 1024;
    Adoption adoption;
    const std::pair<QString, QString> pairs[] = {{paths.settingsBeside, paths.settingsFile},
                                                 {paths.messagesBeside, paths.messagesFile}};
    for (const auto &[beside, own] : pairs) {
        // An existing file in the data folder is never overwritten, so adoption happens at most
        // once per file.
        if (beside.isEmpty() || QFileInfo::exists(own) || !QFileInfo(beside).isFile())
            continue;
        const Result<QByteArray> bytes = readWholeFile(beside, kMaxBytes);
        // A read failure becomes this pair's failure, so each pair adds either one adopted path or
        // one failure.
        const Result<void> copied = bytes ? writeFileAtomically(own, bytes.value()) : Result<void>(bytes.failure());
        if (copied)
            adoption.adopted << own;
        else
            adoption.failures << copied.failure();
    }
    return adoption;
}

ProgramContext ProgramContext::forExecutableDir(const QString &executableDir, const QString &makerBase)
{
    ProgramContext c;
    // Probes the disk now, so the paths reflect the folder's writability at startup.
    c.paths = ProgramPaths::forExecutableDir(executableDir);
    c.maker = MakerAddresses::forBase(makerBase);
    return c;
}
