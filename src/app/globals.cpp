/*
 * Holds the program-wide paths, addresses and window pointers, and fills them. initGlobals()
 * places the settings, title data and preview files from the executable's folder, then rebuilds
 * the addresses through setMakerUrl(). All six addresses derive from the one base kept in
 * g_makerUrl, so a later setMakerUrl() call moves them together. initGlobals() passes the current
 * base back in so that its addresses are set again.
 */
#include "globals.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryFile>

const QString SOFTVERSION = QStringLiteral("1.0.0.9");
QString CurDir;
QString SoftwareName = QStringLiteral("quorble");
QString SoftIniFile;
QString TitlesDataFile;
QString PreviewFile;
QString WorkingDir;
QString DefaultWorkingDir;

QString ResourcesURL;
QString HelpURL;
QString DownloadURL;
QString VersionURL;
QString FernwickURL;
QString WelcomeURL;
QString WelcomeImageLink;
QString SOFTCHECKEDVERSION;
QString appID;
QString regEmail;

bool playSound = false;
QStringList defaultSaved;

TMainForm *MainForm = nullptr;
TTitlesForm *TitlesForm = nullptr;
TVersionForm *VersionForm = nullptr;
TAboutForm *AboutForm = nullptr;

namespace {

QString g_makerUrl = QStringLiteral(QUORBLE_MAKER_URL);

QString withTrailingSeparator(const QString &dir)
{
    return dir.endsWith(QLatin1Char('/')) ? dir : dir + QLatin1Char('/');
}

// A folder counts as writable when a file can really be created in it: permission bits alone
// do not tell (read-only mounts, ACLs).
bool canCreateFilesIn(const QString &dir)
{
    // The name is appended directly, so `dir` must end in a separator, as CurDir does. The XXXXXX
    // part becomes a unique suffix, and the probe file is removed when `probe` goes out of scope.
    QTemporaryFile probe(dir + QStringLiteral(".quorble-probe-XXXXXX"));
    return probe.open();
}

} // namespace

bool isSystemInstallDir(const QString &executableDir)
{
    const QString dir = QDir::cleanPath(QFileInfo(executableDir).absoluteFilePath());
    static const QLatin1String systemRoots[] = {QLatin1String("/usr"), QLatin1String("/opt"), QLatin1String("/bin"),
                                                QLatin1String("/sbin"), QLatin1String("/snap")};
    for (const QLatin1String root : systemRoots) {
        // Matches whole path components only: "/usr" and "/usr/local/bin" count, "/usrlocal" does
        // not. The path is cleaned and made absolute first, so "/usr/bin/.." is compared as
        // "/usr".
        if (dir == root || dir.startsWith(QString(root) + QLatin1Char('/')))
            return true;
    }
    return false;
}

void setMakerUrl(const QString &base)
{
    g_makerUrl = base;
    while (g_makerUrl.endsWith(QLatin1Char('/')))
        g_makerUrl.chop(1);
    ResourcesURL = g_makerUrl + QStringLiteral("/resources.php");
    HelpURL = g_makerUrl + QStringLiteral("/apps/quorble/help.php");
    DownloadURL = g_makerUrl + QStringLiteral("/apps/quorble/download.php");
    VersionURL = g_makerUrl + QStringLiteral("/apps/quorble/version.php");
    FernwickURL = g_makerUrl + QStringLiteral("/");
    WelcomeURL = g_makerUrl + QStringLiteral("/apps/quorble/welcome.php");
}

QString makerUrl()
{
    return g_makerUrl;
}

void initGlobals(const QString &executableDir)
{
    CurDir = withTrailingSeparator(QDir::cleanPath(QFileInfo(executableDir).absoluteFilePath()));
    QString filesDir = CurDir;
    if (isSystemInstallDir(CurDir) || !canCreateFilesIn(CurDir)) {
        const QString data = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
        // When the data location is empty or cannot be created, the files stay beside the
        // executable, even in a folder that failed the write probe.
        if (!data.isEmpty() && QDir().mkpath(data))
            filesDir = withTrailingSeparator(data);
    }
    SoftIniFile = filesDir + SoftwareName + QStringLiteral(".ini");
    TitlesDataFile = filesDir + QStringLiteral("searchesdata.spbd");
    PreviewFile = filesDir + QStringLiteral("previewpage.html");
    // An installed copy starts its file dialogs in the user's documents, not in a system folder.
    DefaultWorkingDir = CurDir;
    if (filesDir != CurDir) {
        const QString docs = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        DefaultWorkingDir = withTrailingSeparator(docs.isEmpty() ? QDir::homePath() : docs);
    }
    WorkingDir = DefaultWorkingDir;
    WelcomeImageLink.clear();
    SOFTCHECKEDVERSION.clear();
    setMakerUrl(g_makerUrl);
}
