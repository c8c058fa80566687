#pragma once

#include "core/program/ProgramContext.h"

#include <QList>
#include <QMainWindow>
#include <QPointer>

class CodeGeneratorTab;
class Desktop;
class HeaderBar;
class QLabel;
class QTabWidget;
class QTimer;
class SoundPlayer;
class WelcomeLoader;
class WelcomePage;
class WorkingFolder;

// The main window: a frame around the header bar, the Welcome tab, the Code Generator tab and the
// status line. It does what concerns the whole window: the online parts, the status note and the
// question on closing.
class MainWindow : public QMainWindow
{
    Q_OBJECT

public:
    // How much the constructor makes. The program's own window, about to be shown, leaves the Code
    // Generator tab (and with it the settings file) until just after its first paint, when the
    // Welcome tab is what shows; whatever reaches for it earlier makes it then.
    enum class Build { Whole, CodeGeneratorAfterFirstPaint };

    MainWindow(const ProgramContext &context, Desktop &desktop, WorkingFolder &workingFolder, QWidget *parent = nullptr,
               Build build = Build::Whole);
    ~MainWindow() override;

    SoundPlayer *soundPlayer() const { return m_player; }
    // The Code Generator tab, made on first use.
    CodeGeneratorTab &codeGenerator();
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
    bool focusNextPrevChild(bool next) override;

private:
    void makeCodeGenerator() { codeGenerator(); }
    void runWhenOnScreen(void (MainWindow::*step)());
    // Tab visits the window's controls in reading order.
    void chainFocus();

    void showStatusNote(const QString &text);
    void clearStatusNote();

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
    SoundPlayer *const m_player;

    HeaderBar *const m_header;
    QTabWidget *const m_tabs;
    WelcomePage *const m_welcomePage;
    QWidget *const m_codeGeneratorPage; // the tab's page; the tab goes into it when made
    QLabel *const m_statusLabel;
    QTimer *const m_statusTimer;

    CodeGeneratorTab *m_codeGenerator = nullptr; // only through codeGenerator()
    WelcomeLoader *m_welcome = nullptr;          // a fresh one for each try
    bool m_shownOnce = false;
    bool m_closeWithoutQuestions = false;
    QList<QPointer<QWidget>> m_focusRing;        // the window's controls in Tab order, from chainFocus()
    QList<void (MainWindow::*)()> m_afterExpose; // steps waiting for the window to be on screen
};
