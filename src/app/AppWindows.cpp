#include "AppWindows.h"

#include "about/AboutDialog.h"
#include "mainwindow/MainWindow.h"
#include "messages/SavedMessagesDialog.h"
#include "online/UpdateNotice.h"

#ifdef QUORBLE_BENCH_SWITCHES
#include "BenchSwitches.h"
#endif

AppWindows::AppWindows(const ProgramContext &context, Desktop &desktop)
    : m_workingFolder(context.paths.settingsFile, context.paths.defaultWorkingDir)
    , m_main(std::make_unique<MainWindow>(context, desktop, m_workingFolder))
{
    createDialogs(context, desktop);
}

#ifdef QUORBLE_BENCH_SWITCHES
AppWindows::AppWindows(const ProgramContext &context, Desktop &desktop, const BenchSwitches &switches)
    : m_workingFolder(context.paths.settingsFile, context.paths.defaultWorkingDir)
    , m_main(std::make_unique<MainWindow>(context, desktop, m_workingFolder))
{
    if (switches.dialogs)
        createDialogs(context, desktop);
}
#endif

void AppWindows::createDialogs(const ProgramContext &context, Desktop &desktop)
{
    m_savedMessages = new SavedMessagesDialog(context, desktop, m_workingFolder, m_main.get());
    m_versionNotice = new UpdateNotice(context, desktop, m_main.get());
    m_about = new AboutDialog(context, desktop, m_main.get());

    QObject::connect(m_main.get(), &MainWindow::aboutRequested, m_about, &QDialog::exec);
    // One dialog serves two questions: the page title message ("Titles") and a rotating message.
    QObject::connect(m_main.get(), &MainWindow::savedMessagesRequested, m_savedMessages, [this] {
        m_chosenMessageIsRotating = false;
        m_savedMessages->exec();
    });
    QObject::connect(m_main.get(), &MainWindow::rotationMessageRequested, m_savedMessages, [this] {
        m_chosenMessageIsRotating = true;
        m_savedMessages->exec();
        m_chosenMessageIsRotating = false;
    });
    QObject::connect(m_savedMessages, &SavedMessagesDialog::messageChosen, m_main.get(),
                     [this](const QString &message) {
                         if (m_chosenMessageIsRotating)
                             m_main->addRotationMessage(message);
                         else
                             m_main->setMessage(message);
                     });
    QObject::connect(m_main.get(), &MainWindow::newerVersionFound, m_versionNotice, &UpdateNotice::showAvailable);
    // The notice promises the program ends: no close question may keep it running.
    m_versionNotice->quitApplication = [main = m_main.get()] { main->quitWithoutAsking(); };
}

AppWindows::~AppWindows() = default;
