#include "AppWindows.h"

#include "core/messages/MessageTableModel.h"
#include "gui/about/AboutDialog.h"
#include "gui/messages/SavedMessagesDialog.h"
#include "gui/online/UpdateNotice.h"

AppWindows::AppWindows(const ProgramContext &context, Desktop &desktop, MainWindow::Build build,
                       const StartupOptions &options)
    : m_context(context)
    , m_desktop(desktop)
    , m_workingFolder(context.paths.settingsFile, context.paths.defaultWorkingDir)
    , m_main(std::make_unique<MainWindow>(m_context, desktop, m_workingFolder, nullptr, build))
    , m_savedList(new MessageTableModel(m_main.get()))
{
    if (options.dataFile)
        SavedMessagesDialog::loadList(*m_savedList, m_context.paths.messagesFile, m_desktop);
    connectMainWindow();
}

void AppWindows::connectMainWindow()
{
    MainWindow *main = m_main.get();
    QObject::connect(main, &MainWindow::aboutRequested, main, [this] { about().exec(); });
    // One dialog serves two questions: the page title message ("Titles") and a rotating message.
    QObject::connect(main, &MainWindow::savedMessagesRequested, main, [this] {
        SavedMessagesDialog &dialog = savedMessages();
        m_chosenMessageIsRotating = false;
        dialog.exec();
    });
    QObject::connect(main, &MainWindow::rotationMessageRequested, main, [this] {
        SavedMessagesDialog &dialog = savedMessages();
        m_chosenMessageIsRotating = true;
        dialog.exec();
        m_chosenMessageIsRotating = false;
    });
    QObject::connect(main, &MainWindow::newerVersionFound, main,
                     [this](const QString &available) { versionNotice().showAvailable(available); });
}

SavedMessagesDialog &AppWindows::savedMessages()
{
    if (!m_savedMessages) {
        m_savedMessages = new SavedMessagesDialog(m_context, m_desktop, m_workingFolder, m_savedList, m_main.get());
        QObject::connect(m_savedMessages, &SavedMessagesDialog::messageChosen, m_main.get(),
                         [this](const QString &message) {
                             if (m_chosenMessageIsRotating)
                                 m_main->addRotationMessage(message);
                             else
                                 m_main->setMessage(message);
                         });
    }
    return *m_savedMessages;
}

AboutDialog &AppWindows::about()
{
    if (!m_about)
        m_about = new AboutDialog(m_context, m_desktop, m_main.get());
    return *m_about;
}

UpdateNotice &AppWindows::versionNotice()
{
    if (!m_versionNotice) {
        m_versionNotice = new UpdateNotice(m_context, m_desktop, m_main.get());
        // The notice promises the program ends: no close question may keep it running.
        m_versionNotice->quitApplication = [main = m_main.get()] { main->quitWithoutAsking(); };
    }
    return *m_versionNotice;
}

AppWindows::~AppWindows() = default;
