#include "gui/mainwindow/CodeGeneratorTab.h"

#include "core/embed/EmbedGenerator.h"
#include "core/embed/EmbedOutput.h"
#include "core/files/SafeFile.h"
#include "core/settings/SettingsModel.h"
#include "core/settings/SettingsStore.h"
#include "core/settings/WorkingFolder.h"
#include "gui/desktop/Desktop.h"
#include "gui/desktop/TextFileDialogs.h"
#include "gui/mainwindow/MainSettingsPage.h"
#include "gui/mainwindow/OutputPane.h"
#include "gui/mainwindow/PageParts.h"
#include "gui/mainwindow/SoundSettingsPage.h"
#include "gui/mainwindow/VisitorOptionsPage.h"
#include "gui/output/DeployActions.h"
#include "gui/output/TabPreview.h"
#include "gui/widgets/FieldFocus.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QPushButton>
#include <QScrollArea>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>

using namespace PageParts;

namespace {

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

CodeGeneratorTab::CodeGeneratorTab(const ProgramContext &context, Desktop &desktop, WorkingFolder &workingFolder,
                                   SoundPlayer &player, QWidget *parent)
    : QWidget(parent)
    , m_context(context)
    , m_desktop(desktop)
    , m_workingFolder(workingFolder)
    , m_settings(*new SettingsModel(this))
    , m_settingsTabs(*named(new QTabWidget, QStringLiteral("TabControl1")))
    , m_mainSettings(*new MainSettingsPage(m_settings, desktop))
    , m_soundSettings(*new SoundSettingsPage(m_settings, desktop, player))
    , m_visitorOptions(*new VisitorOptionsPage(m_settings, desktop))
    , m_defaultsButton(*button(tr("&Defaults"), QStringLiteral("DefaultsBtn"), nullptr))
    , m_output(*new OutputPane)
{
    setObjectName(QStringLiteral("CodeGenerator"));
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);

    auto *column = named(new QWidget(this), QStringLiteral("SettingsColumn"));
    // The design width, less what a small screen takes off the window's design width, so the output
    // pane keeps its room; the pages scroll sideways if they must.
    const int windowMinimum = parent ? parent->window()->minimumWidth() : 800;
    column->setFixedWidth(433 - std::max(0, 800 - windowMinimum));
    auto *columnLayout = new QVBoxLayout(column);
    columnLayout->setContentsMargins(8, 8, 4, 8);
    // Three page tabs and "Defaults" share the column: the tabs shorten their texts instead of
    // hiding one another behind scroll arrows.
    m_settingsTabs.setUsesScrollButtons(false);
    m_settingsTabs.setElideMode(Qt::ElideRight);
    m_settingsTabs.addTab(scrolling(&m_mainSettings), tr("Step 1 - Main Settings"));
    m_settingsTabs.addTab(scrolling(&m_soundSettings), tr("Step 2 - Sound Settings"));
    m_settingsTabs.addTab(scrolling(&m_visitorOptions), tr("Step 3 - Visitor Options"));
    for (int i = 0; i < m_settingsTabs.count(); ++i)
        m_settingsTabs.setTabToolTip(i, m_settingsTabs.tabText(i)); // the whole text of a shortened tab
    m_defaultsButton.setFixedSize(65, 22);
    m_settingsTabs.setCornerWidget(&m_defaultsButton, Qt::TopRightCorner);
    columnLayout->addWidget(&m_settingsTabs);
    row->addWidget(column);
    m_output.setTabPreview(new TabPreview(m_settings));
    row->addWidget(&m_output, 1);

    connect(&m_mainSettings, &MainSettingsPage::savedMessagesRequested, this,
            &CodeGeneratorTab::savedMessagesRequested);
    connect(&m_visitorOptions, &VisitorOptionsPage::rotationMessageRequested, this,
            &CodeGeneratorTab::rotationMessageRequested);
    connect(&m_defaultsButton, &QPushButton::clicked, this, &CodeGeneratorTab::onDefaultsClicked);
    connect(&m_output, &OutputPane::previewClicked, this, &CodeGeneratorTab::onPreviewClicked);
    connect(&m_output, &OutputPane::generateClicked, this, &CodeGeneratorTab::onGenerateClicked);
    connect(&m_output, &OutputPane::copyClicked, this, &CodeGeneratorTab::onCopyClicked);
    connect(&m_output, &OutputPane::saveToTextFileClicked, this, &CodeGeneratorTab::onSaveToTextFileClicked);
    connect(&m_output, &OutputPane::openWorkingFolderClicked, this,
            [this] { m_desktop.openExternally(m_workingFolder.lastStored()); });
    connect(&m_output, &OutputPane::openInstallFolderClicked, this,
            [this] { m_desktop.openExternally(m_context.paths.programDir); });
    // The CSP kit, the nonce copy, the script-file export and the paste guides answer the pane themselves.
    connect(new DeployActions(m_output, m_desktop, m_workingFolder, this), &DeployActions::noteRequested, this,
            &CodeGeneratorTab::noteRequested);
    connect(&m_settings, &SettingsModel::changed, this, &CodeGeneratorTab::onSettingsChanged);

    loadSettings();
    m_settingsTabs.setCurrentIndex(0);
}

CodeGeneratorTab::~CodeGeneratorTab() = default;

QList<QWidget *> CodeGeneratorTab::focusChain() const
{
    // Controls of a hidden page are skipped by Tab.
    return QList<QWidget *>{m_settingsTabs.tabBar()} + m_mainSettings.focusChain() + m_soundSettings.focusChain() +
           m_visitorOptions.focusChain() + QList<QWidget *>{&m_defaultsButton} + m_output.focusChain();
}

void CodeGeneratorTab::setPreviewOnPick(bool preview)
{
    m_soundSettings.setPreviewOnPick(preview);
}

QString CodeGeneratorTab::code() const
{
    return m_output.code();
}

// ---- settings ----

void CodeGeneratorTab::loadSettings()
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
    m_settings.assign(loaded.value().settings);
}

bool CodeGeneratorTab::saveSettings()
{
    if (m_keepSettingsFile)
        return true;
    const Result<void> saved = SettingsStore::save(m_context.paths.settingsFile, m_settings.toEmbedSettings());
    if (!saved)
        m_desktop.error(saved.errorText());
    return saved.ok();
}

void CodeGeneratorTab::addRotationMessage(const QString &message)
{
    m_visitorOptions.addRotationMessage(message);
}

void CodeGeneratorTab::setMessage(const QString &message)
{
    m_settings.setValue(SettingKey::Message, message);
}

void CodeGeneratorTab::onDefaultsClicked()
{
    m_settings.restoreDefaults(); // the code and the page shown stay
    saveSettings();
}

// ---- generation and output ----

void CodeGeneratorTab::onSettingsChanged()
{
    // Stale only when "Generate Code" would now give other code: a change undone is no change.
    m_output.setStale(EmbedGenerator::generate(m_settings.toEmbedSettings()).code != m_output.generatedCode());
}

void CodeGeneratorTab::onGenerateClicked()
{
    const EmbedResult result = EmbedGenerator::generate(m_settings.toEmbedSettings());
    if (result.failure != EmbedFailure::None) {
        m_desktop.warning(EmbedGenerator::warningText(result.failure));
        revealField(findChild<QWidget *>(EmbedGenerator::failureKey(result.failure)));
        return;
    }
    m_output.setCode(result.code);
    saveSettings();
}

void CodeGeneratorTab::onCopyClicked()
{
    const QString code = EmbedOutput::embedCode(m_output.code());
    if (code.isEmpty())
        return;
    emit noteRequested(m_output.isStale() ? EmbedOutput::copiedStaleNote() : EmbedOutput::copiedNote());
    m_desktop.copyText(code);
}

void CodeGeneratorTab::onSaveToTextFileClicked()
{
    if (EmbedOutput::embedCode(m_output.code()).isEmpty()) {
        m_desktop.warning(EmbedOutput::generateFirstWarning());
        return;
    }
    const QString name =
        TextFileDialogs::chooseSaveName(m_desktop, m_workingFolder.path(), EmbedOutput::defaultSaveName());
    if (name.isEmpty())
        return;
    if (const Result<void> written = writeFileAtomically(name, EmbedOutput::savedCodeFile(m_output.code())); !written) {
        m_desktop.error(written.errorText());
        return;
    }
    if (const Result<void> remembered = m_workingFolder.rememberFileOf(name); !remembered)
        m_desktop.error(remembered.errorText());
}

void CodeGeneratorTab::onPreviewClicked()
{
    const QString code = EmbedOutput::embedCode(m_output.code());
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
