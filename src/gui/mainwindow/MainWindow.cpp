#include "gui/mainwindow/MainWindow.h"

#include "core/embed/EmbedGenerator.h"
#include "core/embed/EmbedOutput.h"
#include "core/files/SafeFile.h"
#include "core/settings/SettingsModel.h"
#include "core/settings/SettingsStore.h"
#include "core/settings/WorkingFolder.h"
#include "core/text/TextRules.h"
#include "gui/desktop/Desktop.h"
#include "gui/desktop/TextFileDialogs.h"
#include "gui/mainwindow/HeaderBar.h"
#include "gui/mainwindow/MainSettingsPage.h"
#include "gui/mainwindow/OutputPane.h"
#include "gui/mainwindow/PageParts.h"
#include "gui/mainwindow/SoundSettingsPage.h"
#include "gui/mainwindow/VisitorOptionsPage.h"
#include "gui/mainwindow/WelcomePage.h"
#include "gui/output/DeployActions.h"
#include "gui/output/TabPreview.h"
#include "gui/sounds/SoundPlayer.h"
#include "gui/widgets/AppFont.h"
#include "gui/widgets/FieldFocus.h"
#include "gui/widgets/WindowPlacement.h"

#include <QCloseEvent>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <QWindow>

#include <algorithm>

using namespace PageParts;

namespace {

// Tab visits the widgets in the order given, whatever order they were created or reparented in.
void chainTabOrder(const QList<QWidget *> &widgets)
{
    QWidget *previous = nullptr;
    for (QWidget *w : widgets) {
        if (previous)
            QWidget::setTabOrder(previous, w);
        previous = w;
    }
}

// The page in a frameless scroll area, so it scrolls when the window is smaller than the page.
QScrollArea *scrolling(QWidget *page)
{
    auto *area = new QScrollArea;
    area->setObjectName(page->objectName() + QStringLiteral("Scroll"));
    area->setFrameShape(QFrame::NoFrame);
    area->setWidgetResizable(true);
    area->setWidget(page);
    return area;
}

} // namespace

MainWindow::MainWindow(const ProgramContext &context, Desktop &desktop, WorkingFolder &workingFolder, QWidget *parent,
                       Build build)
    : QMainWindow(parent)
    , m_context(context)
    , m_desktop(desktop)
    , m_workingFolder(workingFolder)
    , m_settings(new SettingsModel(this))
    , m_player(new SoundPlayer(this))
{
    setObjectName(QStringLiteral("MainForm"));
    const QScreen *screen = QGuiApplication::primaryScreen();
    const QSize available = screen ? screen->availableGeometry().size() : QSize();
    // At high scaling a small screen has fewer layout units than the design size: the window must
    // still fit, and the settings pages scroll instead.
    setMinimumSize(fittedMinimumSize(QSize(800, 600), available));
    setWindowTitle(tr("Quorble - v%1").arg(m_context.version));

    auto *central = new QWidget(this);
    auto *root = new QVBoxLayout(central);
    root->setContentsMargins(0, 0, 0, 0);
    root->setSpacing(0);
    m_header = new HeaderBar(central);
    root->addWidget(m_header);

    m_tabs = named(new QTabWidget(central), QStringLiteral("MainTabControl"));
    m_welcomePage = new WelcomePage;
    m_codeGeneratorTab = named(new QWidget, QStringLiteral("CodeGeneratorTabItem"));
    m_tabs->addTab(m_welcomePage, tr("Welcome"));
    m_tabs->addTab(m_codeGeneratorTab, tr("Code Generator"));
    root->addWidget(m_tabs, 1);
    setCentralWidget(central);

    auto *bar = new QStatusBar(this);
    bar->setFixedHeight(22);
    bar->setSizeGripEnabled(true);
    m_statusLabel = named(new QLabel(bar), QStringLiteral("StatusLabel1"));
    m_statusLabel->setFont(appFont(11));
    m_statusLabel->setStyleSheet(QStringLiteral("color: white;"));
    bar->addWidget(m_statusLabel, 1);
    setStatusBar(bar);

    m_statusTimer = named(new QTimer(this), QStringLiteral("HintTimer"));
    m_statusTimer->setInterval(3000);

    connect(m_header, &HeaderBar::closeClicked, this, &MainWindow::close);
    connect(m_header, &HeaderBar::aboutClicked, this, &MainWindow::aboutRequested);
    connect(m_header, &HeaderBar::helpClicked, this, [this] { m_desktop.openExternally(m_context.maker.help()); });
    connect(m_header, &HeaderBar::homeClicked, this, [this] { m_desktop.openExternally(m_context.maker.home()); });
    connect(m_welcomePage, &WelcomePage::bannerClicked, this, &MainWindow::openWelcomeBannerLink);
    connect(m_welcomePage, &WelcomePage::linkActivated, this, &MainWindow::openWelcomeLink);
    connect(m_welcomePage, &WelcomePage::retryRequested, this, &MainWindow::retryWelcomeContent);
    connect(m_statusTimer, &QTimer::timeout, this, &MainWindow::clearStatusNote);
    connect(m_player, &SoundPlayer::failed, this, &MainWindow::showStatusNote);
    m_tabs->setCurrentIndex(0);
    // The first focus is on the page tabs, never on Close, where Space would quit at once.
    m_tabs->tabBar()->setFocus();
    if (build == Build::Whole)
        completeCodeGenerator();

    resize(minimumSize());
    if (screen) {
        QRect frame(QPoint(), size());
        frame.moveCenter(screen->availableGeometry().center());
        move(frame.topLeft());
    }

    // Last steps of the start, but from the event loop: the Code Generator tab when it was left for
    // later, then the first web request, whose set-up loads the TLS back-end and its certificate store.
    // Both would otherwise hold up the first paint.
    QTimer::singleShot(0, this, [this] {
        runWhenOnScreen(&MainWindow::completeCodeGenerator);
        runWhenOnScreen(&MainWindow::loadWelcomeContent);
    });
}

MainWindow::~MainWindow() = default;

void MainWindow::completeCodeGenerator()
{
    if (m_codeGeneratorBuilt)
        return;
    m_codeGeneratorBuilt = true;
    buildCodeGeneratorTab();
    connect(m_mainSettings, &MainSettingsPage::savedMessagesRequested, this, &MainWindow::savedMessagesRequested);
    connect(m_visitorOptions, &VisitorOptionsPage::rotationMessageRequested, this,
            &MainWindow::rotationMessageRequested);
    connect(m_defaultsButton, &QPushButton::clicked, this, &MainWindow::onDefaultsClicked);
    connect(m_output, &OutputPane::previewClicked, this, &MainWindow::onPreviewClicked);
    connect(m_output, &OutputPane::generateClicked, this, &MainWindow::onGenerateClicked);
    connect(m_output, &OutputPane::copyClicked, this, &MainWindow::onCopyClicked);
    connect(m_output, &OutputPane::saveToTextFileClicked, this, &MainWindow::onSaveToTextFileClicked);
    connect(m_output, &OutputPane::openWorkingFolderClicked, this,
            [this] { m_desktop.openExternally(m_workingFolder.lastStored()); });
    connect(m_output, &OutputPane::openInstallFolderClicked, this,
            [this] { m_desktop.openExternally(m_context.paths.programDir); });
    // The CSP kit, the nonce copy, the script-file export and the paste guides answer the pane themselves.
    connect(new DeployActions(*m_output, m_desktop, m_workingFolder, this), &DeployActions::noteRequested, this,
            &MainWindow::showStatusNote);
    connect(m_settings, &SettingsModel::changed, this, &MainWindow::onSettingsChanged);

    loadSettings();
    m_settingsTabs->setCurrentIndex(0);

    // Reading order: header, page tabs, the settings of the shown page top to bottom, "Defaults" (it
    // acts on them), then the output pane. Controls of a hidden page are skipped by Tab.
    chainTabOrder(m_header->focusChain() + QList<QWidget *>{m_tabs->tabBar()} + m_welcomePage->focusChain() +
                  QList<QWidget *>{m_settingsTabs->tabBar()} + m_mainSettings->focusChain() +
                  m_soundSettings->focusChain() + m_visitorOptions->focusChain() + QList<QWidget *>{m_defaultsButton} +
                  m_output->focusChain());
    // From the first showing on, a pick in the sound list is the user's and plays.
    if (m_shownOnce)
        m_soundSettings->setPreviewOnPick(true);
}

void MainWindow::buildCodeGeneratorTab()
{
    QWidget *tab = m_codeGeneratorTab;
    auto *row = new QHBoxLayout(tab);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);

    auto *column = named(new QWidget(tab), QStringLiteral("SettingsColumn"));
    // The design width, less what a small screen takes off the window's design width, so the output
    // pane keeps its room; the pages scroll sideways if they must.
    column->setFixedWidth(433 - std::max(0, 800 - minimumWidth()));
    auto *columnLayout = new QVBoxLayout(column);
    columnLayout->setContentsMargins(8, 8, 4, 8);
    m_settingsTabs = named(new QTabWidget(column), QStringLiteral("TabControl1"));
    // Three page tabs and "Defaults" share the column: the tabs shorten their texts instead of
    // hiding one another behind scroll arrows.
    m_settingsTabs->setUsesScrollButtons(false);
    m_settingsTabs->setElideMode(Qt::ElideRight);
    m_mainSettings = new MainSettingsPage(*m_settings, m_desktop);
    m_soundSettings = new SoundSettingsPage(*m_settings, m_desktop, *m_player);
    m_settingsTabs->addTab(scrolling(m_mainSettings), tr("Step 1 - Main Settings"));
    m_visitorOptions = new VisitorOptionsPage(*m_settings, m_desktop);
    m_settingsTabs->addTab(scrolling(m_soundSettings), tr("Step 2 - Sound Settings"));
    m_settingsTabs->addTab(scrolling(m_visitorOptions), tr("Step 3 - Visitor Options"));
    for (int i = 0; i < m_settingsTabs->count(); ++i)
        m_settingsTabs->setTabToolTip(i, m_settingsTabs->tabText(i)); // the whole text of a shortened tab
    m_defaultsButton = button(tr("&Defaults"), QStringLiteral("DefaultsBtn"), column);
    m_defaultsButton->setFixedSize(65, 22);
    m_settingsTabs->setCornerWidget(m_defaultsButton, Qt::TopRightCorner);
    columnLayout->addWidget(m_settingsTabs);
    row->addWidget(column);
    m_output = new OutputPane(tab);
    m_output->setTabPreview(new TabPreview(*m_settings));
    row->addWidget(m_output, 1);
    // Children given to a widget already on screen stay hidden until shown.
    if (tab->isVisible()) {
        column->show();
        m_output->show();
    }
}

void MainWindow::runWhenOnScreen(void (MainWindow::*step)())
{
    // A window that is about to appear gets on screen first; the step follows its first paint.
    QWindow *window = windowHandle();
    if (isVisible() && window && !window->isExposed()) {
        if (m_afterExpose.isEmpty())
            window->installEventFilter(this);
        m_afterExpose << step;
        return;
    }
    (this->*step)();
}

bool MainWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (!m_afterExpose.isEmpty() && watched == windowHandle() && event->type() == QEvent::Expose &&
        windowHandle()->isExposed()) {
        windowHandle()->removeEventFilter(this);
        for (const auto step : std::exchange(m_afterExpose, {}))
            QTimer::singleShot(0, this, step); // after the paint this exposure brings
    }
    return QMainWindow::eventFilter(watched, event);
}

void MainWindow::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    if (m_shownOnce)
        return;
    m_shownOnce = true;
    // From here on a pick in the sound list is the user's and plays; the settings are in by now.
    if (m_codeGeneratorBuilt)
        m_soundSettings->setPreviewOnPick(true);
    // The version check runs once the window has been painted; it never holds the window up.
    QTimer::singleShot(0, this, [this] { runWhenOnScreen(&MainWindow::checkVersion); });
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    completeCodeGenerator(); // a close before it was made still reads and writes the settings file
    if (m_closeWithoutQuestions) {
        saveSettings(); // a failure has been reported; nothing is asked
        event->accept();
        return;
    }
    if (!controlTrimmed(m_output->code()).isEmpty() &&
        m_desktop.confirm(tr("Do you want to save your data? Click \"YES\" and use the Save button to save the "
                             "data, or click \"NO\" to close the software."))) {
        event->ignore();
        return;
    }
    if (!saveSettings() && !m_desktop.confirm(tr("The settings could not be saved. Close the software anyway?"))) {
        event->ignore();
        return;
    }
    event->accept();
}

void MainWindow::quitWithoutAsking()
{
    m_closeWithoutQuestions = true;
    close();
    QCoreApplication::quit();
}

// ---- settings ----

void MainWindow::loadSettings()
{
    if (!QFileInfo::exists(m_context.paths.settingsFile))
        return;
    const Result<SettingsStore::Loaded> loaded =
        SettingsStore::load(m_context.paths.settingsFile, m_workingFolder.path());
    if (!loaded) {
        m_keepSettingsFile = true;
        m_desktop.error(tr("The settings file could not be read, so the default settings are used and "
                           "the file will not be changed.\n\n%1")
                            .arg(loaded.errorText()));
        return;
    }
    m_workingFolder.setPath(loaded.value().workingDir);
    m_settings->assign(loaded.value().settings);
}

bool MainWindow::saveSettings()
{
    if (m_keepSettingsFile)
        return true;
    const Result<void> saved = SettingsStore::save(m_context.paths.settingsFile, m_settings->toEmbedSettings());
    if (!saved)
        m_desktop.error(saved.errorText());
    return saved.ok();
}

void MainWindow::addRotationMessage(const QString &message)
{
    completeCodeGenerator();
    m_visitorOptions->addRotationMessage(message);
}

void MainWindow::setMessage(const QString &message)
{
    completeCodeGenerator();
    m_settings->setValue(SettingKey::Message, message);
}

void MainWindow::onDefaultsClicked()
{
    m_settings->restoreDefaults(); // the code and the page shown stay
    saveSettings();
}

// ---- status line ----

void MainWindow::showStatusNote(const QString &text)
{
    m_statusLabel->setText(text);
    if (!m_statusTimer->isActive())
        m_statusTimer->start();
}

void MainWindow::clearStatusNote()
{
    m_statusTimer->stop();
    m_statusLabel->clear();
}

// ---- generation and output ----

void MainWindow::onSettingsChanged()
{
    // Stale only when "Generate Code" would now give other code: a change undone is no change.
    m_output->setStale(EmbedGenerator::generate(m_settings->toEmbedSettings()).code != m_output->generatedCode());
}

void MainWindow::onGenerateClicked()
{
    const EmbedResult result = EmbedGenerator::generate(m_settings->toEmbedSettings());
    if (result.failure != EmbedFailure::None) {
        m_desktop.warning(EmbedGenerator::warningText(result.failure));
        revealField(findChild<QWidget *>(EmbedGenerator::failureKey(result.failure)));
        return;
    }
    m_output->setCode(result.code);
    saveSettings();
}

void MainWindow::onCopyClicked()
{
    const QString code = EmbedOutput::embedCode(m_output->code());
    if (code.isEmpty())
        return;
    showStatusNote(m_output->isStale() ? EmbedOutput::copiedStaleNote() : EmbedOutput::copiedNote());
    m_desktop.copyText(code);
}

void MainWindow::onSaveToTextFileClicked()
{
    if (EmbedOutput::embedCode(m_output->code()).isEmpty()) {
        m_desktop.warning(EmbedOutput::generateFirstWarning());
        return;
    }
    const QString name =
        TextFileDialogs::chooseSaveName(m_desktop, m_workingFolder.path(), EmbedOutput::defaultSaveName());
    if (name.isEmpty())
        return;
    if (const Result<void> written = writeFileAtomically(name, EmbedOutput::savedCodeFile(m_output->code()));
        !written) {
        m_desktop.error(written.errorText());
        return;
    }
    if (const Result<void> remembered = m_workingFolder.rememberFileOf(name); !remembered)
        m_desktop.error(remembered.errorText());
}

void MainWindow::onPreviewClicked()
{
    const QString code = EmbedOutput::embedCode(m_output->code());
    if (code.isEmpty()) {
        m_desktop.warning(EmbedOutput::generateFirstWarning());
        return;
    }
    const QString previewFile = m_context.paths.previewFile;
    if (const Result<void> written =
            writeFileAtomically(previewFile, EmbedOutput::previewPage(code, m_context.maker.previewBanner()));
        !written) {
        m_desktop.error(written.errorText());
        return;
    }
    m_desktop.openExternally(previewFile);
}
