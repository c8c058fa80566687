#pragma once

#include "core/program/ProgramContext.h"

#include <QList>
#include <QMainWindow>

class Desktop;
class HeaderBar;
class MainSettingsPage;
class OutputPane;
class QLabel;
class QPushButton;
class QTabWidget;
class QTimer;
class SettingsModel;
class SoundPlayer;
class SoundSettingsPage;
class VisitorOptionsPage;
class WelcomeLoader;
class WelcomePage;
class WorkingFolder;

// The main window: a frame around the header bar, the Welcome tab, the Code Generator tab (both
// settings pages and the output pane) and the status line. It wires the parts to the settings model
// and to each other, and does what concerns the whole window: generating, copying, saving and
// previewing the code, the status note and the question on closing.
class MainWindow : public QMainWindow
{
    Q_OBJECT

public:
    // How much the constructor makes. The program's own window, about to be shown, leaves the Code
    // Generator tab's controls and the settings file until just after its first paint, when the
    // Welcome tab is what shows; before anything else can reach them they are made.
    enum class Build { Whole, CodeGeneratorAfterFirstPaint };

    MainWindow(const ProgramContext &context, Desktop &desktop, WorkingFolder &workingFolder, QWidget *parent = nullptr,
               Build build = Build::Whole);
    ~MainWindow() override;

    SoundPlayer *soundPlayer() const { return m_player; }
    // Writes the settings file; on failure the user has been told why. Does nothing, and succeeds, when
    // the file could not be read at start (the user was told then).
    bool saveSettings();

public slots:
    // Puts a message chosen elsewhere (the Saved Messages dialog) into the message field.
    void setMessage(const QString &message);
    // A message chosen for the rotating ones of the visitor options.
    void addRotationMessage(const QString &message);
    // Ends the program the way a close does (the settings are saved) but without any question.
    void quitWithoutAsking();

signals:
    void aboutRequested();
    void savedMessagesRequested();
    // The user wants to pick a rotating message from the saved ones.
    void rotationMessageRequested();
    // The version check has its answer: the published version text as the check reads it.
    void versionChecked(const QString &published);
    // The maker publishes a newer version than this one; `available` is its version text.
    void newerVersionFound(const QString &available);

protected:
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void loadSettings();
    // The Code Generator tab's controls, their connections, the settings file and the tab order; once.
    void completeCodeGenerator();
    void buildCodeGeneratorTab();
    void runWhenOnScreen(void (MainWindow::*step)());

    void onGenerateClicked();
    void onCopyClicked();
    void onSaveToTextFileClicked();
    void onPreviewClicked();
    void onDefaultsClicked();
    void showStatusNote(const QString &text);
    void clearStatusNote();
    void onSettingsChanged();

    // The online parts (MainWindowOnline.cpp).
    void loadWelcomeContent();
    void showWelcomeNews(const QString &content);
    void retryWelcomeContent();
    void hideWelcomeTab();
    void openWelcomeBannerLink();
    void openWelcomeLink(const QString &link);
    void checkVersion();

    const ProgramContext m_context;
    Desktop &m_desktop;
    WorkingFolder &m_workingFolder;
    SettingsModel *m_settings = nullptr;
    bool m_keepSettingsFile = false; // it could not be read: this run never writes over it
    SoundPlayer *m_player = nullptr;

    HeaderBar *m_header = nullptr;
    QTabWidget *m_tabs = nullptr;
    WelcomePage *m_welcomePage = nullptr;
    QWidget *m_codeGeneratorTab = nullptr;
    QTabWidget *m_settingsTabs = nullptr;
    MainSettingsPage *m_mainSettings = nullptr;
    SoundSettingsPage *m_soundSettings = nullptr;
    VisitorOptionsPage *m_visitorOptions = nullptr;
    QPushButton *m_defaultsButton = nullptr;
    OutputPane *m_output = nullptr;
    QLabel *m_statusLabel = nullptr;
    QTimer *m_statusTimer = nullptr;

    WelcomeLoader *m_welcome = nullptr;
    bool m_shownOnce = false;
    bool m_codeGeneratorBuilt = false;
    bool m_closeWithoutQuestions = false;
    QList<void (MainWindow::*)()> m_afterExpose; // steps waiting for the window to be on screen
};
