#include "gui/mainwindow/MainWindow.h"

#include "core/text/TextRules.h"
#include "gui/desktop/Desktop.h"
#include "gui/mainwindow/CodeGeneratorTab.h"
#include "gui/mainwindow/HeaderBar.h"
#include "gui/mainwindow/PageParts.h"
#include "gui/mainwindow/WelcomePage.h"
#include "gui/sounds/SoundPlayer.h"
#include "gui/widgets/AppFont.h"
#include "gui/widgets/WindowPlacement.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <QWindow>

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

} // namespace

MainWindow::MainWindow(const ProgramContext &context, Desktop &desktop, WorkingFolder &workingFolder, QWidget *parent,
                       Build build)
    : QMainWindow(parent)
    , m_context(context)
    , m_desktop(desktop)
    , m_workingFolder(workingFolder)
    , m_player(new SoundPlayer(this))
    , m_header(new HeaderBar)
    , m_tabs(named(new QTabWidget, QStringLiteral("MainTabControl"), tr("Sections")))
    , m_welcomePage(new WelcomePage)
    , m_codeGeneratorPage(named(new QWidget, QStringLiteral("CodeGeneratorTabItem")))
    , m_statusLabel(named(new QLabel, QStringLiteral("StatusLabel1")))
    , m_statusTimer(named(new QTimer(this), QStringLiteral("HintTimer")))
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
    root->addWidget(m_header);
    auto *pageLayout = new QVBoxLayout(m_codeGeneratorPage);
    pageLayout->setContentsMargins(0, 0, 0, 0);
    m_tabs->addTab(m_welcomePage, tr("Welcome"));
    m_tabs->addTab(m_codeGeneratorPage, tr("Code Generator"));
    root->addWidget(m_tabs, 1);
    setCentralWidget(central);

    auto *bar = new QStatusBar(this);
    bar->setFixedHeight(22);
    bar->setSizeGripEnabled(true);
    m_statusLabel->setFont(appFont(11));
    m_statusLabel->setStyleSheet(QStringLiteral("color: white;"));
    bar->addWidget(m_statusLabel, 1);
    setStatusBar(bar);

    m_statusTimer->setInterval(3000);

    // Without a window manager the keyboard still closes the window, through the close question.
    auto *closeAction = new QAction(this);
    closeAction->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Q), QKeySequence(Qt::Key_Escape)});
    addAction(closeAction);
    connect(closeAction, &QAction::triggered, this, &MainWindow::close);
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
    chainFocus();
    // The first focus is on the page tabs, never on Close, where Space would quit at once.
    m_tabs->tabBar()->setFocus();
    if (build == Build::Whole)
        codeGenerator();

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
        runWhenOnScreen(&MainWindow::makeCodeGenerator);
        runWhenOnScreen(&MainWindow::loadWelcomeContent);
    });
}

MainWindow::~MainWindow() = default;

CodeGeneratorTab &MainWindow::codeGenerator()
{
    if (m_codeGenerator)
        return *m_codeGenerator;
    m_codeGenerator = new CodeGeneratorTab(m_context, m_desktop, m_workingFolder, *m_player, m_codeGeneratorPage);
    m_codeGeneratorPage->layout()->addWidget(m_codeGenerator);
    connect(m_codeGenerator, &CodeGeneratorTab::savedMessagesRequested, this, &MainWindow::savedMessagesRequested);
    connect(m_codeGenerator, &CodeGeneratorTab::rotationMessageRequested, this, &MainWindow::rotationMessageRequested);
    connect(m_codeGenerator, &CodeGeneratorTab::noteRequested, this, &MainWindow::showStatusNote);
    connect(m_codeGenerator, &CodeGeneratorTab::focusChainChanged, this, &MainWindow::chainFocus);
    chainFocus();
    // From the first showing on, a pick in the sound list is the user's and plays.
    m_codeGenerator->setPreviewOnPick(m_shownOnce);
    // A child given to a widget already on screen stays hidden until shown.
    if (m_codeGeneratorPage->isVisible())
        m_codeGenerator->show();
    return *m_codeGenerator;
}

void MainWindow::chainFocus()
{
    // Reading order: header, page tabs, then the page's own controls.
    QList<QWidget *> chain = m_header->focusChain() + QList<QWidget *>{m_tabs->tabBar()} + m_welcomePage->focusChain();
    if (m_codeGenerator)
        chain += m_codeGenerator->focusChain();
    chainTabOrder(chain);
    m_focusRing.clear();
    for (QWidget *w : std::as_const(chain))
        m_focusRing << w;
}

bool MainWindow::focusNextPrevChild(bool next)
{
    // One ring: Tab from the last control goes to the first (the header's), Shift+Tab from the first to
    // the last, past the tab widgets that Qt keeps elsewhere in its own order.
    const auto reachable = [](const QWidget *w) {
        return w && w->isVisible() && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus);
    };
    QList<QWidget *> ring;
    for (QWidget *w : std::as_const(m_focusRing)) {
        if (reachable(w))
            ring << w;
    }
    QWidget *focus = QApplication::focusWidget();
    if (!ring.isEmpty() && focus == (next ? ring.constLast() : ring.constFirst())) {
        (next ? ring.constFirst() : ring.constLast())->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
        return true;
    }
    return QMainWindow::focusNextPrevChild(next);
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
    if (m_codeGenerator)
        m_codeGenerator->setPreviewOnPick(true);
    // The version check runs once the window has been painted; it never holds the window up.
    QTimer::singleShot(0, this, [this] { runWhenOnScreen(&MainWindow::checkVersion); });
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    // A close before the tab was made still reads and writes the settings file.
    CodeGeneratorTab &codeGenerator = this->codeGenerator();
    if (m_closeWithoutQuestions) {
        saveSettings(); // a failure has been reported; nothing is asked
        event->accept();
        return;
    }
    if (!controlTrimmed(codeGenerator.code()).isEmpty() &&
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

void MainWindow::addRotationMessage(const QString &message)
{
    codeGenerator().addRotationMessage(message);
}

void MainWindow::setMessage(const QString &message)
{
    codeGenerator().setMessage(message);
}

bool MainWindow::saveSettings()
{
    return codeGenerator().saveSettings();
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
