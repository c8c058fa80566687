#include "mainwindow/MainWindow.h"

#include "desktop/Desktop.h"
#include "mainwindow/SettingsBinding.h"
#include "settings/SettingsModel.h"
#include "settings/SettingsStore.h"
#include "settings/WorkingFolder.h"
#include "text/TextRules.h"
#include "files/SafeFile.h"
#include "desktop/TextFileDialogs.h"
#include "embed/EmbedGenerator.h"
#include "embed/EmbedOutput.h"
#include "embed/SoundCatalog.h"
#include "sounds/SoundPlayer.h"
#include "sounds/SoundRules.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWindow>

namespace {

const QString kFontFamily = QStringLiteral("Verdana");

QFont textFont(int pixelSize, bool bold = false)
{
    QFont f(kFontFamily);
    f.setPixelSize(pixelSize);
    f.setBold(bold);
    return f;
}

QLabel *heading(const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setFont(textFont(14, true));
    return label;
}

QLabel *explanation(const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setFont(textFont(11));
    label->setWordWrap(true);
    label->setForegroundRole(QPalette::PlaceholderText);
    return label;
}

QLabel *caption(const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setFont(textFont(11));
    return label;
}

template<typename W>
W *named(W *widget, const QString &objectName, const QString &accessibleName = QString())
{
    widget->setObjectName(objectName);
    if constexpr (std::is_base_of_v<QWidget, W>) {
        if (!accessibleName.isEmpty())
            widget->setAccessibleName(accessibleName);
    }
    return widget;
}

QPushButton *button(const QString &text, const QString &objectName, QWidget *parent)
{
    auto *b = named(new QPushButton(text, parent), objectName);
    b->setFont(textFont(11));
    // Enter presses the focused button as Space does; the main window has no default button to take it.
    b->setAutoDefault(true);
    return b;
}

QToolButton *iconButton(const QString &icon, const QString &hint, const QString &objectName, QWidget *parent)
{
    auto *b = named(new QToolButton(parent), objectName, hint);
    b->setIcon(QIcon(icon));
    b->setIconSize(QSize(32, 32));
    b->setFixedSize(50, 50);
    b->setAutoRaise(true);
    b->setToolTip(hint);
    return b;
}

// A line edit with the heading that names it for screen readers.
QLineEdit *lineEdit(const QString &objectName, QLabel *headingLabel, QWidget *parent)
{
    auto *e = named(new QLineEdit(parent), objectName, headingLabel->text());
    e->setFont(textFont(11));
    headingLabel->setBuddy(e);
    return e;
}

// Tab visits the widgets in the order given, whatever order they were created or reparented in.
void chainTabOrder(std::initializer_list<QWidget *> widgets)
{
    QWidget *previous = nullptr;
    for (QWidget *w : widgets) {
        if (previous)
            QWidget::setTabOrder(previous, w);
        previous = w;
    }
}

} // namespace

MainWindow::MainWindow(const ProgramContext &context, Desktop &desktop, WorkingFolder &workingFolder, QWidget *parent)
    : QMainWindow(parent)
    , m_context(context)
    , m_desktop(desktop)
    , m_workingFolder(workingFolder)
    , m_settings(new SettingsModel(this))
{
    setObjectName(QStringLiteral("MainForm"));
    FormCreate();
}

MainWindow::~MainWindow() = default;

void MainWindow::FormCreate()
{
    setMinimumSize(800, 600);

    setWindowTitle(QStringLiteral("Quorble - v") + m_context.version);

    auto *central = new QWidget(this);
    auto *root = new QVBoxLayout(central);
    root->setContentsMargins(0, 0, 0, 0);
    root->setSpacing(0);
    auto *header = new QWidget(central);
    buildHeader(header);
    root->addWidget(header);

    MainTabControl = named(new QTabWidget(central), QStringLiteral("MainTabControl"));
    WelcomeTabItem = buildWelcomeTab();
    CodeGeneratorTabItem = buildCodeGeneratorTab();
    MainTabControl->addTab(WelcomeTabItem, QStringLiteral("Welcome"));
    MainTabControl->addTab(CodeGeneratorTabItem, QStringLiteral("Code Generator"));
    root->addWidget(MainTabControl, 1);
    setCentralWidget(central);

    auto *bar = new QStatusBar(this);
    bar->setFixedHeight(22);
    bar->setSizeGripEnabled(true);
    StatusLabel1 = named(new QLabel(bar), QStringLiteral("StatusLabel1"));
    StatusLabel1->setFont(textFont(11));
    StatusLabel1->setStyleSheet(QStringLiteral("color: white;"));
    bar->addWidget(StatusLabel1, 1);
    setStatusBar(bar);

    HintTimer = named(new QTimer(this), QStringLiteral("HintTimer"));
    HintTimer->setInterval(3000);
    connect(HintTimer, &QTimer::timeout, this, &MainWindow::HintTimerTimer);

    m_player = new SoundPlayer(this);
    bindSettingControls(*TabControl1, *m_settings);

    StatusLabel1->clear();
    LoadSettings();
    MainTabControl->setCurrentIndex(0);
    TabControl1->setCurrentIndex(0);

    // Reading order: header, page tabs, the settings of the shown page top to bottom, "Defaults" (it
    // acts on them), then the output pane. Controls of a hidden page are skipped by Tab.
    chainTabOrder({CloseBtn, AboutBtn, HelpBtn, FernwickBtn, HelpBtn2, MainTabControl->tabBar(), WelcomeText,
                   TabControl1->tabBar(), ActivationDelayEdit, OnceCBX, PulsateCBX, PulseDelayEdit, MessageEdit,
                   TitlesBtn, RedirectEdit, TestRedirectBtn, EnableSoundCBX, VolumeCB, SoundCB, RepeatCB,
                   SoundDelayEdit, PlayBtn, CustomSoundEdit, PlayCustomSoundBtn, FreeSoundsBtn, DefaultsBtn,
                   PreviewBtn, EmbedMemo, GenerateBtn, FileBtn, CopyBtn, ClearBtn});

    resize(800, 600);
    if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        QRect frame(QPoint(), size());
        frame.moveCenter(screen->availableGeometry().center());
        move(frame.topLeft());
    }

    // Last step of the start, but from the event loop: setting up the first web request loads the
    // TLS back-end and its certificate store, which would otherwise hold up the first paint.
    QTimer::singleShot(0, this, [this] { runWhenOnScreen(&MainWindow::LoadWelcomeContent); });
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

void MainWindow::buildHeader(QWidget *header)
{
    header->setObjectName(QStringLiteral("HeaderBar"));
    header->setFixedHeight(50);
    header->setAutoFillBackground(true);
    QPalette pal = header->palette();
    pal.setColor(QPalette::Window, QColor(0xDF, 0xDE, 0xD9));
    header->setPalette(pal);

    auto *row = new QHBoxLayout(header);
    row->setContentsMargins(0, 0, 8, 0);
    row->setSpacing(0);
    CloseBtn = iconButton(QStringLiteral(":/icons/close.svg"), QStringLiteral("Close the software"),
                          QStringLiteral("CloseBtn"), header);
    AboutBtn = iconButton(QStringLiteral(":/icons/about.svg"), QStringLiteral("Software information && Settings"),
                          QStringLiteral("AboutBtn"), header);
    HelpBtn = iconButton(QStringLiteral(":/icons/help.svg"), QStringLiteral("Help videos && support"),
                         QStringLiteral("HelpBtn"), header);
    FernwickBtn = iconButton(QStringLiteral(":/icons/home.svg"), QStringLiteral("Help videos && support"),
                             QStringLiteral("FernwickBtn"), header);
    for (QToolButton *b : {CloseBtn, AboutBtn, HelpBtn, FernwickBtn})
        row->addWidget(b);
    row->addStretch(1);

    BannerImage = named(new QLabel(header), QStringLiteral("BannerImage"));
    BannerImage->setFixedSize(266, 40);
    BannerImage->setPixmap(QIcon(QStringLiteral(":/pictures/banner.svg")).pixmap(QSize(266, 40)));
    row->addWidget(BannerImage);
    row->addSpacing(8);

    HelpBtn2 = named(new QPushButton(QStringLiteral("&Help"), header), QStringLiteral("HelpBtn2"));
    HelpBtn2->setFixedSize(55, 35);
    HelpBtn2->setFont(textFont(11, true));
    HelpBtn2->setStyleSheet(QStringLiteral(
        "QPushButton { color: white; background: #CF6338; border: 1px solid #C15124; border-radius: 3px; }"
        "QPushButton:hover { background: #6577CE; border-color: #6577CE; }"
        "QPushButton:pressed { background: silver; border-color: silver; }"));
    row->addWidget(HelpBtn2);

    connect(CloseBtn, &QToolButton::clicked, this, &MainWindow::CloseBtnClick);
    connect(AboutBtn, &QToolButton::clicked, this, &MainWindow::AboutBtnClick);
    connect(HelpBtn, &QToolButton::clicked, this, &MainWindow::HelpBtnClick);
    connect(FernwickBtn, &QToolButton::clicked, this, &MainWindow::FernwickBtnClick);
    connect(HelpBtn2, &QPushButton::clicked, this, &MainWindow::HelpBtn2Click);
}

QWidget *MainWindow::buildWelcomeTab()
{
    auto *tab = named(new QWidget, QStringLiteral("WelcomeTabItem"));
    auto *layout = new QVBoxLayout(tab);
    layout->setContentsMargins(10, 10, 10, 10);
    layout->setSpacing(10);

    WelcomeImage = named(new QLabel(tab), QStringLiteral("WelcomeImage"));
    WelcomeImage->setFixedHeight(121);
    WelcomeImage->setCursor(Qt::PointingHandCursor);
    WelcomeImage->setAlignment(Qt::AlignCenter);
    WelcomeImage->installEventFilter(this);
    layout->addWidget(WelcomeImage);

    auto *panel = named(new QWidget(tab), QStringLiteral("WelcomePanel"));
    panel->setStyleSheet(QStringLiteral("#WelcomePanel { background: white; border: 3px solid #6577CE; }"));
    panel->setAttribute(Qt::WA_StyledBackground);
    auto *panelLayout = new QVBoxLayout(panel);
    panelLayout->setContentsMargins(12, 12, 12, 12);
    WelcomeText = named(new QLabel(QStringLiteral("News and update content"), panel), QStringLiteral("WelcomeText"));
    WelcomeText->setFont(textFont(15));
    WelcomeText->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    WelcomeText->setWordWrap(true);
    WelcomeText->setTextFormat(Qt::RichText);
    WelcomeText->setOpenExternalLinks(false);
    WelcomeText->setTextInteractionFlags(Qt::TextBrowserInteraction);
    WelcomeText->setStyleSheet(QStringLiteral("color: #202020;"));
    connect(WelcomeText, &QLabel::linkActivated, this, &MainWindow::WelcomeTextAnchorClick);
    panelLayout->addWidget(WelcomeText, 1);
    layout->addWidget(panel, 1);
    return tab;
}

QWidget *MainWindow::buildCodeGeneratorTab()
{
    auto *tab = named(new QWidget, QStringLiteral("CodeGeneratorTabItem"));
    auto *row = new QHBoxLayout(tab);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);

    auto *column = named(new QWidget(tab), QStringLiteral("SettingsColumn"));
    column->setFixedWidth(433);
    auto *columnLayout = new QVBoxLayout(column);
    columnLayout->setContentsMargins(8, 8, 4, 8);
    TabControl1 = named(new QTabWidget(column), QStringLiteral("TabControl1"));
    TabControl1->addTab(buildMainSettingsPage(), QStringLiteral("Step 1 - Main Settings"));
    TabControl1->addTab(buildSoundSettingsPage(), QStringLiteral("Step 2 - Sound Settings"));
    DefaultsBtn = button(QStringLiteral("&Defaults"), QStringLiteral("DefaultsBtn"), column);
    DefaultsBtn->setFixedSize(65, 22);
    TabControl1->setCornerWidget(DefaultsBtn, Qt::TopRightCorner);
    columnLayout->addWidget(TabControl1);
    row->addWidget(column);
    row->addWidget(buildOutputPane(), 1);

    connect(DefaultsBtn, &QPushButton::clicked, this, &MainWindow::DefaultsBtnClick);
    return tab;
}

QWidget *MainWindow::buildMainSettingsPage()
{
    auto *page = named(new QWidget, QStringLiteral("MainSettingsPage"));
    auto *grid = new QGridLayout(page);
    grid->setContentsMargins(8, 8, 8, 8);
    grid->setVerticalSpacing(2);
    grid->setColumnStretch(0, 1);
    int r = 0;
    const auto gap = [&] { grid->setRowMinimumHeight(r++, 8); };

    QLabel *h = heading(QStringLiteral("Activation delay:"), page);
    ActivationDelayEdit = lineEdit(QStringLiteral("ActivationDelayEdit"), h, page);
    ActivationDelayEdit->setFixedWidth(50);
    ActivationDelayEdit->setText(QStringLiteral("3"));
    auto *delayRow = new QHBoxLayout;
    delayRow->addWidget(ActivationDelayEdit);
    delayRow->addWidget(caption(QStringLiteral("second(s)"), page));
    grid->addWidget(h, r, 0);
    grid->addLayout(delayRow, r++, 1, Qt::AlignRight);
    grid->addWidget(explanation(QStringLiteral("How many seconds before activating the quorble"), page), r++, 0, 1, 2);
    gap();

    h = heading(QStringLiteral("Activate only once:"), page);
    OnceCBX = named(new QCheckBox(QStringLiteral("Activate only once"), page), QStringLiteral("OnceCBX"),
                    QStringLiteral("Activate only once"));
    OnceCBX->setFont(textFont(11));
    h->setBuddy(OnceCBX);
    grid->addWidget(h, r, 0);
    grid->addWidget(OnceCBX, r++, 1, Qt::AlignRight);
    grid->addWidget(
        explanation(QStringLiteral("Select this if you only want quorble occur once per user session"), page), r++, 0,
        1, 2);
    gap();

    h = heading(QStringLiteral("Pulsate the page title:"), page);
    PulsateCBX = named(new QCheckBox(QStringLiteral("Pulsate page title"), page), QStringLiteral("PulsateCBX"),
                       QStringLiteral("Pulsate page title"));
    PulsateCBX->setFont(textFont(11));
    PulsateCBX->setChecked(true);
    h->setBuddy(PulsateCBX);
    grid->addWidget(h, r, 0);
    grid->addWidget(PulsateCBX, r++, 1, Qt::AlignRight);
    grid->addWidget(explanation(QStringLiteral("Select this if you want to pulsate between the normal page title and "
                                               "message title"),
                                page),
                    r++, 0, 1, 2);
    gap();

    h = heading(QStringLiteral("Pulsating delay:"), page);
    PulseDelayEdit = lineEdit(QStringLiteral("PulseDelayEdit"), h, page);
    PulseDelayEdit->setFixedWidth(50);
    PulseDelayEdit->setText(QStringLiteral("1"));
    auto *pulseRow = new QHBoxLayout;
    pulseRow->addWidget(PulseDelayEdit);
    pulseRow->addWidget(caption(QStringLiteral("second(s)"), page));
    grid->addWidget(h, r, 0);
    grid->addLayout(pulseRow, r++, 1, Qt::AlignRight);
    grid->addWidget(
        explanation(QStringLiteral("How many seconds between showing the normal title and message title"), page), r++,
        0, 1, 2);
    gap();

    h = heading(QStringLiteral("Page title message:"), page);
    grid->addWidget(h, r++, 0, 1, 2);
    grid->addWidget(
        explanation(QStringLiteral("Message displayed in the page title (only 30 characters are visible)"), page), r++,
        0, 1, 2);
    MessageEdit = lineEdit(QStringLiteral("MessageEdit"), h, page);
    MessageEdit->setMinimumWidth(300);
    TitlesBtn = button(QStringLiteral("&Titles"), QStringLiteral("TitlesBtn"), page);
    auto *messageRow = new QHBoxLayout;
    messageRow->addWidget(MessageEdit, 1);
    messageRow->addWidget(TitlesBtn);
    grid->addLayout(messageRow, r++, 0, 1, 2);
    gap();

    h = heading(QStringLiteral("Redirect URL:"), page);
    grid->addWidget(h, r++, 0, 1, 2);
    grid->addWidget(explanation(QStringLiteral("Optionally redirect visitors that come back to your page. Useful for "
                                               "sending users to price page or order page."),
                                page),
                    r++, 0, 1, 2);
    RedirectEdit = lineEdit(QStringLiteral("RedirectEdit"), h, page);
    TestRedirectBtn = button(QStringLiteral("T&est"), QStringLiteral("TestRedirectBtn"), page);
    auto *redirectRow = new QHBoxLayout;
    redirectRow->addWidget(RedirectEdit, 1);
    redirectRow->addWidget(TestRedirectBtn);
    grid->addLayout(redirectRow, r++, 0, 1, 2);
    grid->setRowStretch(r, 1);

    connect(TitlesBtn, &QPushButton::clicked, this, &MainWindow::TitlesBtnClick);
    connect(TestRedirectBtn, &QPushButton::clicked, this, &MainWindow::TestRedirectBtnClick);
    return page;
}

QWidget *MainWindow::buildSoundSettingsPage()
{
    auto *page = named(new QWidget, QStringLiteral("SoundSettingsPage"));
    auto *grid = new QGridLayout(page);
    grid->setContentsMargins(6, 8, 4, 8);
    grid->setVerticalSpacing(2);
    grid->setColumnStretch(0, 1);
    int r = 0;
    const auto gap = [&] { grid->setRowMinimumHeight(r++, 8); };

    QLabel *h = heading(QStringLiteral("Enable notification sound:"), page);
    EnableSoundCBX = named(new QCheckBox(QStringLiteral("Enable notification sound"), page),
                           QStringLiteral("EnableSoundCBX"), QStringLiteral("Enable notification sound"));
    EnableSoundCBX->setFont(textFont(11));
    EnableSoundCBX->setChecked(true);
    h->setBuddy(EnableSoundCBX);
    grid->addWidget(h, r++, 0, 1, 2);
    grid->addWidget(EnableSoundCBX, r - 1, 1, Qt::AlignRight);
    grid->addWidget(explanation(QStringLiteral("Play a notification sound when users leave your page to get even more "
                                               "attention"),
                                page),
                    r++, 0, 1, 2);
    gap();

    h = heading(QStringLiteral("Notifcation sound volume:"), page);
    VolumeCB = named(new QComboBox(page), QStringLiteral("VolumeCB"), h->text());
    VolumeCB->setFont(textFont(11));
    VolumeCB->addItems(EmbedGenerator::volumeItems());
    VolumeCB->setCurrentIndex(8);
    h->setBuddy(VolumeCB);
    grid->addWidget(h, r, 0);
    grid->addWidget(VolumeCB, r++, 1, Qt::AlignRight);
    grid->addWidget(
        explanation(QStringLiteral("You can specify the notification sound volume on the users computer"), page), r++,
        0, 1, 2);
    gap();

    h = heading(QStringLiteral("Notifcation sound details:"), page);
    grid->addWidget(h, r++, 0, 1, 2);
    grid->addWidget(explanation(QStringLiteral("Control how often the notification sound occurs and the delay between "
                                               "each sound"),
                                page),
                    r++, 0, 1, 2);
    auto *details = new QGridLayout;
    details->setHorizontalSpacing(3);
    QLabel *playCaption = caption(QStringLiteral("Play"), page);
    SoundCB = named(new QComboBox(page), QStringLiteral("SoundCB"), QStringLiteral("Play"));
    SoundCB->setFont(textFont(11));
    SoundCB->addItems(SoundCatalog::entryNames());
    SoundCB->setMaxVisibleItems(10);
    playCaption->setBuddy(SoundCB);
    QLabel *repeatCaption = caption(QStringLiteral("and repeat"), page);
    RepeatCB = named(new QComboBox(page), QStringLiteral("RepeatCB"), QStringLiteral("and repeat"));
    RepeatCB->setFont(textFont(11));
    RepeatCB->addItems(EmbedGenerator::repeatItems());
    RepeatCB->setCurrentIndex(3);
    repeatCaption->setBuddy(RepeatCB);
    QLabel *everyCaption = caption(QStringLiteral("delayed every"), page);
    SoundDelayEdit = named(new QLineEdit(QStringLiteral("30"), page), QStringLiteral("SoundDelayEdit"),
                           QStringLiteral("delayed every"));
    SoundDelayEdit->setFont(textFont(11));
    SoundDelayEdit->setFixedWidth(35);
    everyCaption->setBuddy(SoundDelayEdit);
    details->addWidget(playCaption, 0, 0);
    details->addWidget(SoundCB, 0, 1);
    details->addWidget(repeatCaption, 0, 2);
    details->addWidget(RepeatCB, 0, 3);
    details->addWidget(everyCaption, 0, 4);
    details->addWidget(SoundDelayEdit, 0, 5);
    details->addWidget(caption(QStringLiteral("sec(s)"), page), 0, 6);
    PlayBtn = button(QStringLiteral("Play &Sound"), QStringLiteral("PlayBtn"), page);
    details->addWidget(PlayBtn, 1, 1);
    details->setColumnStretch(7, 1);
    grid->addLayout(details, r++, 0, 1, 2);
    gap();

    h = heading(QStringLiteral("Custom sound file link:"), page);
    grid->addWidget(h, r++, 0, 1, 2);
    grid->addWidget(explanation(QStringLiteral("Optionally use your own sound file. Enter the web link of your sound "
                                               "file. File must be in mp3 or wav format. Example: ")
                                    + SoundRules::exampleCustomSoundUrl(),
                                page),
                    r++, 0, 1, 2);
    CustomSoundEdit = lineEdit(QStringLiteral("CustomSoundEdit"), h, page);
    PlayCustomSoundBtn = button(QStringLiteral("Pla&y Sound"), QStringLiteral("PlayCustomSoundBtn"), page);
    auto *customRow = new QHBoxLayout;
    customRow->addWidget(CustomSoundEdit, 1);
    customRow->addWidget(PlayCustomSoundBtn);
    grid->addLayout(customRow, r++, 0, 1, 2);
    FreeSoundsBtn = button(QStringLiteral("Get f&ree sounds here"), QStringLiteral("FreeSoundsBtn"), page);
    grid->addWidget(FreeSoundsBtn, r++, 0, Qt::AlignLeft);
    QLabel *site = caption(QUrl(SoundCatalog::libraryUrl()).host(), page);
    site->setForegroundRole(QPalette::PlaceholderText);
    grid->addWidget(site, r++, 0, Qt::AlignLeft);
    grid->setRowStretch(r, 1);

    connect(SoundCB, &QComboBox::currentIndexChanged, this, &MainWindow::SoundCBChange);
    connect(PlayBtn, &QPushButton::clicked, this, &MainWindow::PlayBtnClick);
    connect(PlayCustomSoundBtn, &QPushButton::clicked, this, &MainWindow::PlayCustomSoundBtnClick);
    connect(FreeSoundsBtn, &QPushButton::clicked, this, &MainWindow::FreeSoundsBtnClick);
    return page;
}

QWidget *MainWindow::buildOutputPane()
{
    auto *pane = named(new QWidget, QStringLiteral("OutputPane"));
    auto *layout = new QVBoxLayout(pane);
    layout->setContentsMargins(8, 8, 8, 8);

    auto *top = new QHBoxLayout;
    QLabel *h = heading(QStringLiteral("Embed code:"), pane);
    top->addWidget(h);
    top->addStretch(1);
    PreviewBtn = button(QStringLiteral("&Preview"), QStringLiteral("PreviewBtn"), pane);
    top->addWidget(PreviewBtn);
    layout->addLayout(top);

    EmbedMemo = named(new QPlainTextEdit(pane), QStringLiteral("EmbedMemo"), h->text());
    EmbedMemo->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    EmbedMemo->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    h->setBuddy(EmbedMemo);
    // Tab moves on instead of typing into the code: the generated code never holds tabs anyway.
    EmbedMemo->setTabChangesFocus(true);
    layout->addWidget(EmbedMemo, 1);

    auto *band = new QWidget(pane);
    band->setFixedHeight(80);
    auto *bandLayout = new QVBoxLayout(band);
    bandLayout->setContentsMargins(0, 4, 0, 0);
    QLabel *hint = caption(QStringLiteral("Insert the embed code into your website. Put it anywhere in the <head> "
                                          "section if you can, or in the <body> section."),
                           band);
    hint->setTextFormat(Qt::PlainText);
    hint->setWordWrap(true);
    bandLayout->addWidget(hint);
    auto *buttons = new QHBoxLayout;
    GenerateBtn = button(QStringLiteral("&Generate Code"), QStringLiteral("GenerateBtn"), band);
    GenerateBtn->setFixedWidth(105);
    FileBtn = button(QStringLiteral("&File"), QStringLiteral("FileBtn"), band);
    CopyBtn = button(QStringLiteral("&Copy"), QStringLiteral("CopyBtn"), band);
    ClearBtn = button(QStringLiteral("C&lear"), QStringLiteral("ClearBtn"), band);
    for (QPushButton *b : {FileBtn, CopyBtn, ClearBtn})
        b->setFixedWidth(60);
    buttons->addWidget(GenerateBtn);
    buttons->addStretch(1);
    buttons->addWidget(FileBtn);
    buttons->addWidget(CopyBtn);
    buttons->addWidget(ClearBtn);
    bandLayout->addLayout(buttons);
    layout->addWidget(band);

    buildFileMenu();
    // The File button opens its menu on the release of any mouse button (the release is taken
    // before it becomes a click), and from the keyboard through its click: Space, Enter, Alt+F.
    FileBtn->installEventFilter(this);
    connect(FileBtn, &QPushButton::clicked, this, [this] {
        FileBtnMouseUp();
        // Opened from the keyboard: put the highlight on the first item so the arrows start there.
        if (!FilePopup->actions().isEmpty())
            FilePopup->setActiveAction(FilePopup->actions().constFirst());
    });

    connect(PreviewBtn, &QPushButton::clicked, this, &MainWindow::PreviewBtnClick);
    connect(GenerateBtn, &QPushButton::clicked, this, &MainWindow::GenerateBtnClick);
    connect(CopyBtn, &QPushButton::clicked, this, &MainWindow::CopyBtnClick);
    connect(ClearBtn, &QPushButton::clicked, this, &MainWindow::ClearBtnClick);
    return pane;
}

void MainWindow::buildFileMenu()
{
    FilePopup = named(new QMenu(this), QStringLiteral("FilePopup"));
    CopyMI = FilePopup->addAction(QIcon(QStringLiteral(":/icons/copy.svg")), QStringLiteral("Copy to clipboard"));
    CopyMI->setObjectName(QStringLiteral("CopyMI"));
    SaveToTextFileMI = FilePopup->addAction(QIcon(QStringLiteral(":/icons/save.svg")), QStringLiteral("Save to txt file"));
    SaveToTextFileMI->setObjectName(QStringLiteral("SaveToTextFileMI"));
    FilePopup->addSeparator();
    OpenWorkingMI = FilePopup->addAction(QIcon(QStringLiteral(":/icons/folder.svg")),
                                         QStringLiteral("Open last working folder"));
    OpenWorkingMI->setObjectName(QStringLiteral("OpenWorkingMI"));
    OpenInstallMI = FilePopup->addAction(QIcon(QStringLiteral(":/icons/install.svg")),
                                         QStringLiteral("Open install folder"));
    OpenInstallMI->setObjectName(QStringLiteral("OpenInstallMI"));
    FilePopup->addSeparator();
    ClearAll2MI = FilePopup->addAction(QIcon(QStringLiteral(":/icons/clear.svg")), QStringLiteral("Clear"));
    ClearAll2MI->setObjectName(QStringLiteral("ClearAll2MI"));

    connect(CopyMI, &QAction::triggered, this, &MainWindow::CopyMIClick);
    connect(SaveToTextFileMI, &QAction::triggered, this, &MainWindow::SaveToTextFileMIClick);
    connect(OpenWorkingMI, &QAction::triggered, this, &MainWindow::OpenWorkingMIClick);
    connect(OpenInstallMI, &QAction::triggered, this, &MainWindow::OpenInstallMIClick);
    connect(ClearAll2MI, &QAction::triggered, this, &MainWindow::ClearAll2MIClick);
}

bool MainWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (!m_afterExpose.isEmpty() && watched == windowHandle() && event->type() == QEvent::Expose
        && windowHandle()->isExposed()) {
        windowHandle()->removeEventFilter(this);
        for (const auto step : std::exchange(m_afterExpose, {}))
            QTimer::singleShot(0, this, step); // after the paint this exposure brings
    }
    if (event->type() == QEvent::MouseButtonRelease) {
        auto *mouse = static_cast<QMouseEvent *>(event);
        if (watched == FileBtn && FileBtn->rect().contains(mouse->position().toPoint())) {
            FileBtn->setDown(false);
            FileBtnMouseUp();
            return true;
        }
        if (watched == WelcomeImage && mouse->button() == Qt::LeftButton
            && WelcomeImage->rect().contains(mouse->position().toPoint())) {
            WelcomeImageClick();
            return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

void MainWindow::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    if (!m_shownOnce) {
        m_shownOnce = true;
        FormShow();
    }
}

void MainWindow::FormShow()
{
    m_previewSoundChanges = true;
    // The version check runs once the window has been painted; it never holds the window up.
    QTimer::singleShot(0, this, [this] { runWhenOnScreen(&MainWindow::CheckVersion); });
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    if (!Trim(EmbedMemo->toPlainText()).isEmpty()
        && m_desktop.confirm(QStringLiteral("Do you want to save your data? Click \"YES\" and use the Save button to "
                                         "save the data, or click \"NO\" to close the software."))) {
        event->ignore();
        return;
    }
    if (!SaveDataToIni()
        && !m_desktop.confirm(QStringLiteral("The settings could not be saved. Close the software anyway?"))) {
        event->ignore();
        return;
    }
    event->accept();
}

// ---- header bar and window-level commands ----

void MainWindow::CloseBtnClick()
{
    close();
}

void MainWindow::AboutBtnClick()
{
    emit aboutRequested();
}

void MainWindow::HelpBtnClick()
{
    m_desktop.openExternally(m_context.maker.help());
}

void MainWindow::HelpBtn2Click()
{
    m_desktop.openExternally(m_context.maker.help());
}

void MainWindow::FernwickBtnClick()
{
    m_desktop.openExternally(m_context.maker.home());
}

void MainWindow::TitlesBtnClick()
{
    emit savedMessagesRequested();
}

void MainWindow::FileBtnMouseUp()
{
    FilePopup->popup(FileBtn->mapToGlobal(QPoint(0, FileBtn->height())));
}

void MainWindow::OpenWorkingMIClick()
{
    OpenWorkingDir();
}

void MainWindow::OpenInstallMIClick()
{
    m_desktop.openExternally(m_context.paths.programDir);
}

void MainWindow::ShowStatusNote(const QString &text)
{
    StatusLabel1->setText(text);
    if (!HintTimer->isActive())
        HintTimer->start();
}

void MainWindow::HintTimerTimer()
{
    HintTimer->stop();
    StatusLabel1->clear();
}

// ---- settings ----

void MainWindow::LoadSettings()
{
    if (!QFileInfo::exists(m_context.paths.settingsFile))
        return;
    const SettingsStore::Loaded l = SettingsStore::load(m_context.paths.settingsFile, m_workingFolder.path());
    m_workingFolder.setPath(l.workingDir);
    m_settings->assign(l.settings);
}

bool MainWindow::SaveDataToIni()
{
    QString error;
    if (SettingsStore::save(m_context.paths.settingsFile, m_settings->toEmbedSettings(), &error))
        return true;
    m_desktop.error(error);
    return false;
}

void MainWindow::OpenWorkingDir()
{
    m_desktop.openExternally(m_workingFolder.lastStored());
}

void MainWindow::setMessage(const QString &message)
{
    m_settings->setValue(QStringLiteral("MessageEdit"), message);
}

void MainWindow::DefaultsBtnClick()
{
    m_settings->restoreDefaults(); // the output and the page shown stay
    SaveDataToIni();
}

// ---- generation and output ----

QString MainWindow::GetSoundFile() const
{
    return SoundCatalog::fileUrl(SoundCB->currentIndex());
}

void MainWindow::showMainSettingsPage()
{
    if (TabControl1->currentIndex() == 1)
        TabControl1->setCurrentIndex(0);
}

void MainWindow::GenerateBtnClick()
{
    const EmbedResult result = EmbedGenerator::generate(m_settings->toEmbedSettings());
    if (result.failure != EmbedFailure::None) {
        m_desktop.warning(EmbedGenerator::warningText(result.failure));
        if (EmbedGenerator::failureShowsMainSettings(result.failure))
            showMainSettingsPage();
        return;
    }
    EmbedMemo->clear();
    EmbedMemo->setPlainText(result.code);
    SaveDataToIni();
}

QString MainWindow::embedCode() const
{
    return EmbedOutput::embedCode(EmbedMemo->toPlainText());
}

void MainWindow::CopyBtnClick()
{
    const QString code = embedCode();
    if (code.isEmpty())
        return;
    StatusLabel1->setText(EmbedOutput::copiedNote());
    m_desktop.copyText(code);
    if (!HintTimer->isActive())
        HintTimer->start();
}

void MainWindow::CopyMIClick()
{
    CopyBtnClick();
}

void MainWindow::ClearBtnClick()
{
    EmbedMemo->clear();
}

void MainWindow::ClearAll2MIClick()
{
    ClearBtnClick();
}

void MainWindow::SaveToTextFileMIClick()
{
    if (embedCode().isEmpty()) {
        m_desktop.warning(EmbedOutput::generateFirstWarning());
        return;
    }
    const QString name =
        TextFileDialogs::chooseSaveName(m_desktop, m_workingFolder.path(), EmbedOutput::defaultSaveName());
    if (name.isEmpty())
        return;
    QString error;
    if (!writeFileAtomically(name, EmbedOutput::savedCodeFile(EmbedMemo->toPlainText()), &error)) {
        m_desktop.error(error);
        return;
    }
    if (!m_workingFolder.rememberFileOf(name, &error))
        m_desktop.error(error);
}

void MainWindow::PreviewBtnClick()
{
    const QString code = embedCode();
    if (code.isEmpty()) {
        m_desktop.warning(EmbedOutput::generateFirstWarning());
        return;
    }
    QString error;
    const QString previewFile = m_context.paths.previewFile;
    if (!writeFileAtomically(previewFile, EmbedOutput::previewPage(code, m_context.maker.previewBanner()), &error)) {
        m_desktop.error(error);
        return;
    }
    m_desktop.openExternally(previewFile);
}

void MainWindow::TestRedirectBtnClick()
{
    const QString link = Trim(m_settings->value(QStringLiteral("RedirectEdit")).toString());
    if (link.isEmpty()) {
        m_desktop.warning(EmbedOutput::emptyRedirectWarning());
        return;
    }
    m_desktop.openExternally(link);
}

// ---- sounds ----

void MainWindow::MyPlaySound(const QString &aSoundFile)
{
    m_player->play(aSoundFile);
}

void MainWindow::PlayBtnClick()
{
    MyPlaySound(GetSoundFile());
}

void MainWindow::SoundCBChange()
{
    if (m_previewSoundChanges)
        MyPlaySound(GetSoundFile());
}

void MainWindow::PlayCustomSoundBtnClick()
{
    const QString link = SoundRules::playableCustomLink(m_settings->value(QStringLiteral("CustomSoundEdit")).toString());
    if (link.isEmpty()) {
        m_desktop.warning(SoundRules::customSoundWarning());
        return;
    }
    MyPlaySound(link);
}

void MainWindow::FreeSoundsBtnClick()
{
    m_desktop.openExternally(SoundCatalog::freeSoundsPageUrl());
}
