/*
 * Builds the Code Generator tab around one SettingsModel, which the three settings pages edit.
 * Each step tab holds its page in a scroll area. The single OutputPane is moved into whichever
 * step is shown, and every such move, and every show or hide of the Undo bar, emits
 * focusChainChanged so the window rebuilds its Tab order. Settings are read once at construction
 * and written back after Generate, Defaults and Undo; a file that failed to load is never written
 * this run. Each settings change regenerates the code to decide whether the pane is stale.
 * Defaults keeps the old values for a one-step undo until the user's next change.
 */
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
#include "gui/widgets/MessageBar.h"

#include <QApplication>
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
    // The area has no parent yet; the step's layout adopts it when the caller adds it.
    auto *area = new QScrollArea;
    // Named after its page, so "MainSettingsPage" gives "MainSettingsPageScroll", one distinct
    // name per step.
    area->setObjectName(page->objectName() + QStringLiteral("Scroll"));
    area->setFrameShape(QFrame::NoFrame);
    // Resizable, so the page is stretched to the area's width and only its height can outgrow the
    // viewport.
    area->setWidgetResizable(true);
    // The page fits its width: texts wrap and fields scroll their own text, so it never scrolls sideways.
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    area->setWidget(page);
    return area;
}

bool sameSettings(const EmbedSettings &a, const EmbedSettings &b)
{
    const QList<SettingsModel::Setting> &table = SettingsModel::table();
    // Walks SettingsModel's table row by row, so every setting listed there is compared. It is
    // true only when each row reads the same value from both.
    return std::all_of(table.begin(), table.end(),
                       [&](const SettingsModel::Setting &row) { return row.valueIn(a) == row.valueIn(b); });
}

} // namespace

CodeGeneratorTab::CodeGeneratorTab(const ProgramContext &context, Desktop &desktop, WorkingFolder &workingFolder,
                                   SoundPlayer &player, QWidget *parent)
    : QWidget(parent)
    , m_context(context)
    , m_desktop(desktop)
    , m_workingFolder(workingFolder)
    , m_settings(*new SettingsModel(this))
    , m_settingsTabs(*named(new QTabWidget, QStringLiteral("TabControl1"), tr("Steps")))
    , m_mainSettings(*new MainSettingsPage(m_settings, desktop))
    , m_soundSettings(*new SoundSettingsPage(m_settings, desktop, player))
    , m_visitorOptions(*new VisitorOptionsPage(m_settings, desktop))
    , m_defaultsButton(*button(tr("&Defaults"), QStringLiteral("DefaultsBtn"), nullptr))
    , m_output(*new OutputPane)
    , m_undoDefaultsBar(*named(new MessageBar(tr("All settings are back to their defaults."), tr("Undo"), this),
                               QStringLiteral("UndoDefaultsBar")))
{
    setObjectName(QStringLiteral("CodeGenerator"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 8, 8, 8);
    // The step tabs run across the whole tab, so their captions are whole at every window size; each
    // step's page holds its settings and, beside them, the output pane, which moves to the step shown.
    m_settingsTabs.setUsesScrollButtons(false);
    m_settingsTabs.setElideMode(Qt::ElideNone);
    m_settingsTabs.setDocumentMode(true);
    const QList<QPair<QWidget *, QString>> steps = {{&m_mainSettings, tr("Step 1 - Main Settings")},
                                                    {&m_soundSettings, tr("Step 2 - Sound Settings")},
                                                    {&m_visitorOptions, tr("Step 3 - Visitor Options")}};
    // Each step is a row: the scrolled page with stretch 6, then the output pane with stretch 5
    // once showOutputBeside moves it in. The page therefore takes about 6/11 of the spare width.
    for (const auto &[page, caption] : steps) {
        auto *step = named(new QWidget, page->objectName() + QStringLiteral("Step"));
        auto *row = new QHBoxLayout(step);
        row->setContentsMargins(0, 6, 0, 0);
        row->setSpacing(10);
        QScrollArea *area = scrolling(page);
        area->setAccessibleName(caption);
        row->addWidget(area, 6);
        m_settingsTabs.addTab(step, caption);
    }
    // In the tab bar's corner, Defaults is visible from every step.
    m_settingsTabs.setCornerWidget(&m_defaultsButton, Qt::TopRightCorner);
    m_undoDefaultsBar.actionButton()->setObjectName(QStringLiteral("UndoDefaultsBtn"));
    // Hidden until Defaults actually changes a value.
    m_undoDefaultsBar.hide();
    layout->addWidget(&m_undoDefaultsBar);
    layout->addWidget(&m_settingsTabs);
    m_output.setTabPreview(new TabPreview(m_settings));
    // Places the pane in the first step before the connect below, which moves it on each later
    // switch.
    showOutputBeside(0);
    connect(&m_settingsTabs, &QTabWidget::currentChanged, this, &CodeGeneratorTab::showOutputBeside);

    connect(&m_mainSettings, &MainSettingsPage::savedMessagesRequested, this,
            &CodeGeneratorTab::savedMessagesRequested);
    connect(&m_visitorOptions, &VisitorOptionsPage::rotationMessageRequested, this,
            &CodeGeneratorTab::rotationMessageRequested);
    connect(&m_defaultsButton, &QPushButton::clicked, this, &CodeGeneratorTab::onDefaultsClicked);
    connect(&m_undoDefaultsBar, &MessageBar::actionTriggered, this, &CodeGeneratorTab::onUndoDefaultsClicked);
    connect(&m_output, &OutputPane::previewClicked, this, &CodeGeneratorTab::onPreviewClicked);
    connect(&m_output, &OutputPane::generateClicked, this, &CodeGeneratorTab::onGenerateClicked);
    connect(&m_output, &OutputPane::copyClicked, this, &CodeGeneratorTab::onCopyClicked);
    connect(&m_output, &OutputPane::saveToTextFileClicked, this, &CodeGeneratorTab::onSaveToTextFileClicked);
    connect(&m_output, &OutputPane::openWorkingFolderClicked, this,
            [this] { m_desktop.openExternally(m_workingFolder.lastStored()); });
    connect(&m_output, &OutputPane::showFolderRequested, this,
            [this](const QString &folder) { m_desktop.openExternally(folder); });
    connect(&m_output, &OutputPane::openInstallFolderClicked, this,
            [this] { m_desktop.openExternally(m_context.paths.programDir); });
    // The CSP kit, the nonce copy, the script-file export and the paste guides answer the pane themselves.
    connect(new DeployActions(m_output, m_desktop, m_workingFolder, this), &DeployActions::noteRequested, this,
            &CodeGeneratorTab::noteRequested);
    // Connected before loadSettings, so any change signal raised while loading already reaches
    // onSettingsChanged.
    connect(&m_settings, &SettingsModel::changed, this, &CodeGeneratorTab::onSettingsChanged);

    loadSettings();
    // The pane already sits in step 0, so even if this emits currentChanged, showOutputBeside
    // returns early.
    m_settingsTabs.setCurrentIndex(0);
}

CodeGeneratorTab::~CodeGeneratorTab() = default;

void CodeGeneratorTab::showOutputBeside(int step)
{
    QWidget *page = m_settingsTabs.widget(step);
    // widget() gives null for an index out of range, such as the -1 an emptied tab widget reports.
    if (!page || m_output.parentWidget() == page)
        return;
    // Moving a widget takes it out of the window's Tab order; the window chains it again.
    const bool hadFocus = m_output.isAncestorOf(QApplication::focusWidget());
    // Every step's layout is the QHBoxLayout made in the constructor, so the cast holds. Adding
    // the pane reparents it out of the step it was in, with stretch 5 against the page's 6.
    static_cast<QBoxLayout *>(page->layout())->addWidget(&m_output, 5);
    // A reparented widget is hidden, so it must be shown again.
    m_output.show();
    if (hadFocus)
        m_output.setFocus();
    emit focusChainChanged();
}

QList<QWidget *> CodeGeneratorTab::focusChain() const
{
    // Controls of a hidden page are skipped by Tab.
    return QList<QWidget *>{m_undoDefaultsBar.actionButton(), m_settingsTabs.tabBar(), &m_defaultsButton} +
           m_mainSettings.focusChain() + m_soundSettings.focusChain() + m_visitorOptions.focusChain() +
           m_output.focusChain();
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
    // With no file yet, the model keeps its defaults, and the first saveSettings writes a new
    // file.
    if (!QFileInfo::exists(m_context.paths.settingsFile))
        return;
    const Result<SettingsStore::Loaded> loaded =
        SettingsStore::load(m_context.paths.settingsFile, m_workingFolder.path());
    if (!loaded) {
        // Set before the user is told, so no later save from Generate, Defaults or Undo overwrites
        // the unreadable file.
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
    const EmbedSettings before = m_settings.toEmbedSettings();
    // The flag lets onSettingsChanged tell these model changes from the user's own. Without it,
    // the restore would hide the Undo bar it is about to show.
    m_restoringDefaults = true;
    m_settings.restoreDefaults(); // the code and the page shown stay
    m_restoringDefaults = false;
    // Saved even when nothing changed.
    saveSettings();
    if (sameSettings(before, m_settings.toEmbedSettings()))
        return; // nothing changed, nothing to undo
    m_beforeDefaults = before;
    m_undoDefaultsBar.show();
    emit focusChainChanged();
}

void CodeGeneratorTab::onUndoDefaultsClicked()
{
    m_undoDefaultsBar.hide();
    // The bar is already hidden, so the flag here only keeps restores from counting as user
    // changes.
    m_restoringDefaults = true;
    m_settings.assign(m_beforeDefaults);
    m_restoringDefaults = false;
    saveSettings();
    m_defaultsButton.setFocus(); // the bar and its button are gone
    emit focusChainChanged();
}

// ---- generation and output ----

void CodeGeneratorTab::onSettingsChanged()
{
    // A change of the user's own ends what Undo would give back.
    if (!m_restoringDefaults && !m_undoDefaultsBar.isHidden()) {
        m_undoDefaultsBar.hide();
        emit focusChainChanged();
    }
    // Stale only when "Generate Code" would now give other code: a change undone is no change.
    m_output.setStale(EmbedGenerator::generate(m_settings.toEmbedSettings()).code != m_output.generatedCode());
}

void CodeGeneratorTab::onGenerateClicked()
{
    const EmbedResult result = EmbedGenerator::generate(m_settings.toEmbedSettings());
    // On a failed rule, the pane keeps its old code and the settings are not saved.
    if (result.failure != EmbedFailure::None) {
        m_desktop.warning(EmbedGenerator::warningText(result.failure));
        // The control to reveal is looked up by the object name that failureKey returns.
        revealField(findChild<QWidget *>(EmbedGenerator::failureKey(result.failure)));
        return;
    }
    m_output.setCode(result.code);
    // Saved only after a successful generation.
    saveSettings();
}

void CodeGeneratorTab::onCopyClicked()
{
    const QString code = EmbedOutput::embedCode(m_output.code());
    // Empty means nothing to copy. Unlike Save and Preview, Copy then just does nothing, with no
    // warning and no note.
    if (code.isEmpty())
        return;
    // A stale pane gets a different note, so the user knows the copied code is not from the
    // current settings.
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
    // On a write failure, the pane and the working folder stay as they were.
    if (const Result<void> written = writeFileAtomically(name, EmbedOutput::savedCodeFile(m_output.code())); !written) {
        m_desktop.error(written.errorText());
        return;
    }
    m_output.showSaved(name);
    // The pane changes in showSaved, so the window rebuilds its Tab order.
    emit focusChainChanged();
    // The file is already written; failing to remember its folder is reported but does not undo
    // the save.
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
    // The preview always goes to the same file from the program paths, rewritten on each click and
    // then opened in its program.
    const QString previewFile = m_context.paths.previewFile;
    if (const Result<void> written =
            writeFileAtomically(previewFile, EmbedOutput::previewPage(code, m_context.maker.previewBanner()));
        !written) {
        m_desktop.error(written.errorText());
        return;
    }
    m_desktop.openExternally(previewFile);
}
