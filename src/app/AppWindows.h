#pragma once

#include "core/program/ProgramContext.h"
#include "core/settings/WorkingFolder.h"
#include "gui/mainwindow/MainWindow.h"
#include "StartupOptions.h"

#include <memory>

class Desktop;
class AboutDialog;
class MessageTableModel;
class SavedMessagesDialog;
class UpdateNotice;

// The program's windows and the connections between them (the output pane's own dialogs, the CSP kit
// and the paste guides, are made by DeployActions). The main window is made at once
// and reads the settings; the dialogs are children of the main window, so they take over its look,
// and each is made when it is first wanted. What the Saved Messages dialog stands for at start is
// done at start all the same: the data file is read (or written on a first start) into the list
// the dialog will show, and a fault in it is reported then.
class AppWindows
{
public:
    // The program passes MainWindow::Build::CodeGeneratorAfterFirstPaint: its window is shown at once.
    // Without options.dataFile (a benchmark start) the data file is not read at start.
    AppWindows(const ProgramContext &context, Desktop &desktop, MainWindow::Build build = MainWindow::Build::Whole,
               const StartupOptions &options = {});
    ~AppWindows();

    MainWindow &mainWindow() const { return *m_main; }
    // Each made on first use.
    SavedMessagesDialog &savedMessages();
    AboutDialog &about();
    UpdateNotice &versionNotice();
    WorkingFolder &workingFolder() { return m_workingFolder; }

private:
    void connectMainWindow();

    const ProgramContext m_context;
    Desktop &m_desktop;
    WorkingFolder m_workingFolder;
    std::unique_ptr<MainWindow> m_main;
    MessageTableModel *m_savedList = nullptr; // the data file's list, read at start
    SavedMessagesDialog *m_savedMessages = nullptr;
    UpdateNotice *m_versionNotice = nullptr;
    AboutDialog *m_about = nullptr;
    bool m_chosenMessageIsRotating = false; // whom the open Saved Messages dialog answers
};
