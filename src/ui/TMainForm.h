/*
 * Declares the main window: its controls as public pointer members, the slots for their clicks and
 * timer, and window-level operations for settings, sounds and online content. Each control pointer
 * and each private helper pointer starts null until it is built. The window owns a WelcomeLoader
 * that LoadWelcomeContent creates on first use and parents to the window. It also holds a
 * SoundPlayer and a queue of member steps, m_afterExpose, for runWhenOnScreen to run once the
 * window is on screen.
 */
#pragma once

#include <QList>
#include <QMainWindow>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;
class QAction;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class QTimer;
class QToolButton;
class QWidget;
class SoundPlayer;
class WelcomeLoader;

// The main window: header bar, Welcome and Code Generator tabs, the output pane and the status line.
// Controls are public members named as the rest of the program refers to them.
class TMainForm : public QMainWindow
{
    Q_OBJECT

public:
    explicit TMainForm(QWidget *parent = nullptr);
    ~TMainForm() override;

    // Header bar
    QToolButton *CloseBtn = nullptr;
    QToolButton *AboutBtn = nullptr;
    QToolButton *HelpBtn = nullptr;
    QToolButton *FernwickBtn = nullptr;
    QLabel *BannerImage = nullptr;
    QPushButton *HelpBtn2 = nullptr;

    // WelcomeLoader looks up WelcomeTabItem's index here to hide that tab, then selects index 1.
    QTabWidget *MainTabControl = nullptr;
    QWidget *WelcomeTabItem = nullptr;
    QWidget *CodeGeneratorTabItem = nullptr;
    // WelcomeLoader shows or hides this label, may fix its height, and sets a pixmap no larger
    // than the label's width (780 before it has one) and height.
    QLabel *WelcomeImage = nullptr;
    // Receives the Welcome record's content text.
    QLabel *WelcomeText = nullptr;

    // Settings pages
    QTabWidget *TabControl1 = nullptr;
    QPushButton *DefaultsBtn = nullptr;
    QLineEdit *ActivationDelayEdit = nullptr;
    QCheckBox *OnceCBX = nullptr;
    QCheckBox *PulsateCBX = nullptr;
    QLineEdit *PulseDelayEdit = nullptr;
    QLineEdit *MessageEdit = nullptr;
    QPushButton *TitlesBtn = nullptr;
    QLineEdit *RedirectEdit = nullptr;
    QPushButton *TestRedirectBtn = nullptr;
    QCheckBox *EnableSoundCBX = nullptr;
    QComboBox *VolumeCB = nullptr;
    QComboBox *SoundCB = nullptr;
    QComboBox *RepeatCB = nullptr;
    QLineEdit *SoundDelayEdit = nullptr;
    QPushButton *PlayBtn = nullptr;
    QLineEdit *CustomSoundEdit = nullptr;
    QPushButton *PlayCustomSoundBtn = nullptr;
    QPushButton *FreeSoundsBtn = nullptr;

    // Output pane
    QPushButton *PreviewBtn = nullptr;
    QPlainTextEdit *EmbedMemo = nullptr;
    QPushButton *GenerateBtn = nullptr;
    QPushButton *FileBtn = nullptr;
    QPushButton *CopyBtn = nullptr;
    QPushButton *ClearBtn = nullptr;

    QMenu *FilePopup = nullptr;
    QAction *CopyMI = nullptr;
    QAction *SaveToTextFileMI = nullptr;
    QAction *OpenWorkingMI = nullptr;
    QAction *OpenInstallMI = nullptr;
    QAction *ClearAll2MI = nullptr;

    QLabel *StatusLabel1 = nullptr;
    // Drives HintTimerTimer.
    QTimer *HintTimer = nullptr;

    // Window-level operations
    QString GetSoundFile() const;
    bool SaveDataToIni();
    bool SaveWorkingDir();
    void OpenWorkingDir();
    void LoadSettings();
    // Creates the WelcomeLoader on the first call and starts it; later calls reach start(), which
    // returns at once after the first run.
    void LoadWelcomeContent();
    // Requests VersionURL with a time-based cache-buster and stores the published version in
    // SOFTCHECKEDVERSION. It shows VersionForm only if that version is newer and the window is
    // still visible.
    void CheckVersion();
    void MyPlaySound(const QString &aSoundFile);
    SoundPlayer *soundPlayer() const { return m_player; }

    // Shows a note in the status line for 3000 ms.
    void ShowStatusNote(const QString &text);

public slots:
    void CloseBtnClick();
    void AboutBtnClick();
    void HelpBtnClick();
    void HelpBtn2Click();
    void FernwickBtnClick();
    void TitlesBtnClick();
    void FileBtnMouseUp();
    void OpenWorkingMIClick();
    void OpenInstallMIClick();
    void HintTimerTimer();

    void GenerateBtnClick();
    void CopyBtnClick();
    void CopyMIClick();
    void ClearBtnClick();
    void ClearAll2MIClick();
    void SaveToTextFileMIClick();
    void PreviewBtnClick();
    void TestRedirectBtnClick();
    void DefaultsBtnClick();

    void PlayBtnClick();
    void SoundCBChange();
    void PlayCustomSoundBtnClick();
    void FreeSoundsBtnClick();

    // Opens WelcomeImageLink only when it is set and FetchRules::isOpenableNetworkLink accepts it.
    void WelcomeImageClick();
    // Opens an anchor in the Welcome text only when FetchRules::isOpenableNetworkLink accepts it.
    void WelcomeTextAnchorClick(const QString &link);

protected:
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void FormCreate();
    void FormShow();
    // Takes a pointer to a member step that needs the window on screen; m_afterExpose holds such
    // steps until then.
    void runWhenOnScreen(void (TMainForm::*step)());
    void buildHeader(QWidget *parent);
    QWidget *buildWelcomeTab();
    QWidget *buildCodeGeneratorTab();
    QWidget *buildMainSettingsPage();
    QWidget *buildSoundSettingsPage();
    QWidget *buildOutputPane();
    void buildFileMenu();
    void showMainSettingsPage();
    QString embedCode() const;

    SoundPlayer *m_player = nullptr;
    // Null until the first LoadWelcomeContent call; from then on it is owned by the window through
    // its parent.
    WelcomeLoader *m_welcome = nullptr;
    bool m_shownOnce = false;
    QList<void (TMainForm::*)()> m_afterExpose; // steps waiting for the window to be on screen
};
