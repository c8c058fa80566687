#pragma once

#include <QString>
#include <QStringList>

class TMainForm;
class TTitlesForm;
class TVersionForm;
class TAboutForm;

// Program-wide configuration values. One instance each, set up by initGlobals() before any window exists.
extern const QString SOFTVERSION;
extern QString CurDir;        // folder of the executable, with a trailing separator
extern QString SoftwareName;
extern QString SoftIniFile;   // the settings file
extern QString TitlesDataFile;
extern QString PreviewFile;
extern QString WorkingDir;    // last folder a text file was saved to or loaded from, trailing separator
extern QString DefaultWorkingDir; // where WorkingDir starts: CurDir, or the documents folder of an installed copy

extern QString ResourcesURL;
extern QString HelpURL;
extern QString DownloadURL;
extern QString VersionURL;
extern QString FernwickURL;
extern QString WelcomeURL;
extern QString WelcomeImageLink;
extern QString SOFTCHECKEDVERSION;
extern QString appID;
extern QString regEmail;

// Lets a change of the sound list play a preview; closed while the program itself sets the list.
extern bool playSound;

// The built-in title messages, filled while the main window is created.
extern QStringList defaultSaved;

extern TMainForm *MainForm;
extern TTitlesForm *TitlesForm;
extern TVersionForm *VersionForm;
extern TAboutForm *AboutForm;

// Sets CurDir from the executable's folder and places the program files. An installed copy (a system
// folder, or any folder that cannot be written) keeps them in the user's data folder instead.
void initGlobals(const QString &executableDir);

// True for folders of system-wide installs (/usr/bin, /usr/local/bin, /opt/..., ...): a copy there is
// shared by every user, so it must not keep one user's files beside itself, even when run as root.
bool isSystemInstallDir(const QString &executableDir);

// Points the six maker addresses at one base address ("https://host" without a trailing slash).
void setMakerUrl(const QString &base);
QString makerUrl();
