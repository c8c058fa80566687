#pragma once

#include "program/ProgramContext.h"
#include "settings/WorkingFolder.h"

#include <memory>

class Desktop;
class TAboutForm;
class TMainForm;
class TTitlesForm;
class TVersionForm;

// The program's four windows, created in the order the program depends on (the main window reads the
// settings, the dialogs take over its look and the Saved Messages dialog reads its data file), and
// the connections between them. The dialogs are children of the main window.
class AppWindows
{
public:
    AppWindows(const ProgramContext &context, Desktop &desktop);
    ~AppWindows();

    TMainForm &mainWindow() const { return *m_main; }
    TTitlesForm &savedMessages() const { return *m_savedMessages; }
    TAboutForm &about() const { return *m_about; }
    TVersionForm &versionNotice() const { return *m_versionNotice; }
    WorkingFolder &workingFolder() { return m_workingFolder; }

private:
    WorkingFolder m_workingFolder;
    std::unique_ptr<TMainForm> m_main;
    TTitlesForm *m_savedMessages = nullptr;
    TVersionForm *m_versionNotice = nullptr;
    TAboutForm *m_about = nullptr;
};
