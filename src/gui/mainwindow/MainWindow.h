#pragma once

#include "program/ProgramContext.h"

#include <QImage>
#include <QList>
#include <QMainWindow>

#include <optional>

class Desktop;
class WorkingFolder;
class SettingsModel;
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
class MainWindow : public QMainWindow
{
    Q_OBJECT

public:
    MainWindow(const ProgramContext &context, Desktop &desktop, WorkingFolder &workingFolder,
              QWidget *parent = nullptr);
    ~MainWindow() override;

    // Header bar
    QToolButton *CloseBtn = nullptr;
    QToolButton *AboutBtn = nullptr;
    QToolButton *HelpBtn = nullptr;
    QToolButton *FernwickBtn = nullptr;
    QLabel *BannerImage = nullptr;
    QPushButton *HelpBtn2 = nullptr;

    QTabWidget *MainTabControl = nullptr;
    QWidget *WelcomeTabItem = nullptr;
    QWidget *CodeGeneratorTabItem = nullptr;
    QLabel *WelcomeImage = nullptr;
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
    QTimer *HintTimer = nullptr;

    // Window-level operations
    QString GetSoundFile() const;
    bool SaveDataToIni();
    void OpenWorkingDir();
    void LoadSettings();
    void LoadWelcomeContent();
    void CheckVersion();
    void MyPlaySound(const QString &aSoundFile);
    SoundPlayer *soundPlayer() const { return m_player; }

    // Shows a note in the status line for 3000 ms.
    void ShowStatusNote(const QString &text);
    // Puts a message chosen elsewhere (the Saved Messages dialog) into the message field.
    void setMessage(const QString &message);

signals:
    void aboutRequested();
    void savedMessagesRequested();
    // The version check has its answer: the published version text as the check reads it.
    void versionChecked(const QString &published);
    // The maker publishes a newer version than this one; `available` is its version text.
    void newerVersionFound(const QString &available);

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

    void WelcomeImageClick();
    void WelcomeTextAnchorClick(const QString &link);

protected:
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void FormCreate();
    void FormShow();
    void runWhenOnScreen(void (MainWindow::*step)());
    void buildHeader(QWidget *parent);
    QWidget *buildWelcomeTab();
    QWidget *buildCodeGeneratorTab();
    QWidget *buildMainSettingsPage();
    QWidget *buildSoundSettingsPage();
    QWidget *buildOutputPane();
    void buildFileMenu();
    void showMainSettingsPage();
    QString embedCode() const;
    void showWelcomeBanner(const QImage &image, std::optional<int> height);
    void hideWelcomeTab();

    const ProgramContext m_context;
    Desktop &m_desktop;
    WorkingFolder &m_workingFolder;
    SettingsModel *m_settings = nullptr;
    SoundPlayer *m_player = nullptr;
    // A change of the sound list plays a preview only once the window is up and the user changes it.
    bool m_previewSoundChanges = false;
    WelcomeLoader *m_welcome = nullptr;
    bool m_shownOnce = false;
    QList<void (MainWindow::*)()> m_afterExpose; // steps waiting for the window to be on screen
};
