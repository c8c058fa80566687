#pragma once

#include "core/embed/EmbedGenerator.h"
#include "core/program/ProgramContext.h"

#include <QList>
#include <QWidget>

class Desktop;
class MainSettingsPage;
class MessageBar;
class OutputPane;
class QPushButton;
class QTabWidget;
class SettingsModel;
class SoundPlayer;
class SoundSettingsPage;
class VisitorOptionsPage;
class WorkingFolder;

// The Code Generator tab: the three settings pages with "Defaults", and the output pane. It owns the
// settings the user edits, reads them from the settings file when it is made and writes them back,
// and does what the pane's buttons ask: generating, copying, saving and previewing the code.
class CodeGeneratorTab : public QWidget
{
    Q_OBJECT

public:
    CodeGeneratorTab(const ProgramContext &context, Desktop &desktop, WorkingFolder &workingFolder, SoundPlayer &player,
                     QWidget *parent = nullptr);
    ~CodeGeneratorTab() override;

    // Writes the settings file; on failure the user has been told why. Does nothing, and succeeds, when
    // the file could not be read when the tab was made (the user was told then).
    bool saveSettings();
    // The code in the output pane as it stands, hand edits included.
    QString code() const;
    // Puts a message chosen elsewhere (the Saved Messages dialog) into the message field.
    void setMessage(const QString &message);
    // A message chosen for the rotating ones of the visitor options.
    void addRotationMessage(const QString &message);
    // From the window's first showing on, a pick in the sound list is the user's and plays.
    void setPreviewOnPick(bool preview);
    // The tab's controls in reading order: the step tabs and "Defaults" beside them, the settings of
    // the shown step top to bottom, then the output pane.
    QList<QWidget *> focusChain() const;

signals:
    void savedMessagesRequested();
    // The user wants to pick a rotating message from the saved ones.
    void rotationMessageRequested();
    // A short note for the window's status line.
    void noteRequested(const QString &text);
    // Controls moved, and the window's Tab order must be made again.
    void focusChainChanged();

private:
    void loadSettings();
    void showOutputBeside(int step);
    void onGenerateClicked();
    void onCopyClicked();
    void onSaveToTextFileClicked();
    void onPreviewClicked();
    void onDefaultsClicked();
    void onUndoDefaultsClicked();
    void onSettingsChanged();

    const ProgramContext m_context;
    Desktop &m_desktop;
    WorkingFolder &m_workingFolder;
    SettingsModel &m_settings;
    bool m_keepSettingsFile = false; // it could not be read: this run never writes over it

    QTabWidget &m_settingsTabs;
    MainSettingsPage &m_mainSettings;
    SoundSettingsPage &m_soundSettings;
    VisitorOptionsPage &m_visitorOptions;
    QPushButton &m_defaultsButton;
    OutputPane &m_output;
    // "Defaults" acts at once; this bar offers the values it replaced back until the next change.
    MessageBar &m_undoDefaultsBar;
    EmbedSettings m_beforeDefaults;
    bool m_restoringDefaults = false;
};
