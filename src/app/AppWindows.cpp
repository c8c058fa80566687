#include "AppWindows.h"

#include "about/TAboutForm.h"
#include "mainwindow/TMainForm.h"
#include "messages/TTitlesForm.h"
#include "online/TVersionForm.h"

AppWindows::AppWindows(const ProgramContext &context, Desktop &desktop)
    : m_workingFolder(context.paths.settingsFile, context.paths.defaultWorkingDir)
    , m_main(std::make_unique<TMainForm>(context, desktop, m_workingFolder))
{
    m_savedMessages = new TTitlesForm(context, desktop, m_workingFolder, m_main.get());
    m_versionNotice = new TVersionForm(context, desktop, m_main.get());
    m_about = new TAboutForm(context, desktop, m_main.get());

    QObject::connect(m_main.get(), &TMainForm::aboutRequested, m_about, &QDialog::exec);
    QObject::connect(m_main.get(), &TMainForm::savedMessagesRequested, m_savedMessages, &QDialog::exec);
    QObject::connect(m_savedMessages, &TTitlesForm::messageChosen, m_main.get(), &TMainForm::setMessage);
    QObject::connect(m_main.get(), &TMainForm::newerVersionFound, m_versionNotice, &TVersionForm::showAvailable);
}

AppWindows::~AppWindows() = default;
