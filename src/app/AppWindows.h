#pragma once

#include "program/ProgramContext.h"
#include "settings/WorkingFolder.h"

#include <memory>

class Desktop;
class AboutDialog;
#ifdef QUORBLE_BENCH_SWITCHES
struct BenchSwitches;
#endif
class MainWindow;
class SavedMessagesDialog;
class UpdateNotice;

// The program's four windows, created in the order the program depends on (the main window reads the
// settings, the dialogs take over its look and the Saved Messages dialog reads its data file), and
// the connections between them. The dialogs are children of the main window.
class AppWindows
{
public:
    AppWindows(const ProgramContext &context, Desktop &desktop);
#ifdef QUORBLE_BENCH_SWITCHES
    // Benchmark builds: without "windows" only the main window is made, and its buttons for the
    // dialogs do nothing; the accessors of the dialogs must not be used then.
    AppWindows(const ProgramContext &context, Desktop &desktop, const BenchSwitches &switches);
#endif
    ~AppWindows();

    MainWindow &mainWindow() const { return *m_main; }
    SavedMessagesDialog &savedMessages() const { return *m_savedMessages; }
    AboutDialog &about() const { return *m_about; }
    UpdateNotice &versionNotice() const { return *m_versionNotice; }
    WorkingFolder &workingFolder() { return m_workingFolder; }

private:
    void createDialogs(const ProgramContext &context, Desktop &desktop);

    WorkingFolder m_workingFolder;
    std::unique_ptr<MainWindow> m_main;
    SavedMessagesDialog *m_savedMessages = nullptr;
    UpdateNotice *m_versionNotice = nullptr;
    AboutDialog *m_about = nullptr;
    bool m_chosenMessageIsRotating = false; // whom the open Saved Messages dialog answers
};
