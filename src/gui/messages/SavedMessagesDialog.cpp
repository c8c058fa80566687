/*
 * Shows the saved title messages in a table model and lets the user add, pick, sort, copy, delete,
 * load defaults and import them, handing the chosen one out through messageChosen. The first
 * constructor loads the model from the messages data file, and the second works on a model it is
 * given. Both then call setUp to build the layout and menus and to keep the total label in step
 * with countChanged. Adding a message and Ok both write the whole list back through writeDataFile,
 * and the static loadList and saveList wrap MessageStore and report errors on the Desktop. A text
 * import runs on a QThread over a shared ImportJob, and onImportFinished merges the sifted lines
 * on the GUI thread.
 */
#include "gui/messages/SavedMessagesDialog.h"

#include "core/files/SafeFile.h"
#include "core/messages/DataFileCodec.h"
#include "core/messages/DefaultMessages.h"
#include "core/messages/GridLookups.h"
#include "core/messages/MessageGrid.h"
#include "core/messages/MessageLimits.h"
#include "core/messages/MessageStore.h"
#include "core/messages/MessageTableModel.h"
#include "core/messages/SiftedLines.h"
#include "core/messages/TextFileCodec.h"
#include "core/settings/WorkingFolder.h"
#include "core/text/TextRules.h"
#include "gui/desktop/Desktop.h"
#include "gui/desktop/TextFileDialogs.h"
#include "gui/messages/SingleLineValidator.h"
#include "gui/widgets/AppFont.h"
#include "gui/widgets/BundledIcon.h"
#include "gui/widgets/MenuButton.h"
#include "gui/widgets/WindowPlacement.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QProgressDialog>
#include <QPushButton>
#include <QSizeGrip>
#include <QTableView>
#include <QThread>
#include <QVBoxLayout>

#include <algorithm>
#include <atomic>
#include <limits>

namespace {

// The dialog's buttons share one size; Add and File are drawn in the program's face, Ok and Cancel in
// the system's.
template<typename Button>
Button *sized(Button *b, const QString &objectName, bool appFace)
{
    b->setObjectName(objectName);
    // Every button gets the same fixed 70x22 size.
    b->setFixedSize(70, 22);
    // With autoDefault off no button takes Enter for itself; eventFilter decides what Enter does.
    b->setAutoDefault(false);
    if (appFace)
        b->setFont(appFont(11));
    return b;
}

bool isEnter(const QEvent *event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    // The cast is valid only because the event type was checked as KeyPress just above.
    const int key = static_cast<const QKeyEvent *>(event)->key();
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

} // namespace

// What the import's worker thread reads and fills in; shared so that neither side outlives it.
struct SavedMessagesDialog::ImportJob
{
    QString fileName;
    // The worker sifts against this snapshot, not the live model, so the GUI can keep changing the
    // list while the file is read.
    MessageGrid list; // a copy of the list when the import began
    // Atomic because the progress dialog's Cancel and the destructor set it on the GUI thread
    // while the worker reads it during sift.
    std::atomic_bool cancel{false};
    // Stays false when the file could not be read; error then holds the reason.
    bool read = false;
    QString error;
    // Filled by the worker and read only after QThread::finished.
    SiftedLines sifted;
};

SavedMessagesDialog::SavedMessagesDialog(const ProgramContext &context, Desktop &desktop, WorkingFolder &workingFolder,
                                         QWidget *parent)
    : QDialog(parent)
    , m_context(context)
    , m_desktop(desktop)
    , m_workingFolder(workingFolder)
    , m_model(new MessageTableModel(this))
{
    // loadList may rewrite the data file and report load errors before the dialog's widgets exist.
    loadList(*m_model, m_context.paths.messagesFile, m_desktop);
    setUp();
}

// Works on a model that is already filled; nothing is loaded from disk here.
SavedMessagesDialog::SavedMessagesDialog(const ProgramContext &context, Desktop &desktop, WorkingFolder &workingFolder,
                                         MessageTableModel *list, QWidget *parent)
    : QDialog(parent)
    , m_context(context)
    , m_desktop(desktop)
    , m_workingFolder(workingFolder)
    , m_model(list)
{
    setUp();
}

void SavedMessagesDialog::setUp()
{
    setObjectName(QStringLiteral("TitlesForm"));
    setWindowTitle(tr("Saved Messages"));
    setMinimumSize(350, 400);
    resize(350, 400);
    buildLayout();
    buildMenus();
    // Connected before the first updateTotal so that every later change to the count reaches the
    // label.
    connect(m_model, &MessageTableModel::countChanged, this, &SavedMessagesDialog::updateTotal);
    updateTotal(m_model->messageCount());
}

SavedMessagesDialog::~SavedMessagesDialog()
{
    // The worker holds only its job, but a running QThread must not be destroyed.
    if (m_importThread) {
        // The flag lets sift stop early, and wait blocks until the thread has really ended.
        m_importJob->cancel = true;
        m_importThread->wait();
    }
}

const MessageGrid &SavedMessagesDialog::grid() const
{
    return m_model->grid();
}

void SavedMessagesDialog::buildLayout()
{
    auto *root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    root->setSpacing(0);

    auto *top = new QWidget(this);
    top->setFixedHeight(51);
    auto *topLayout = new QVBoxLayout(top);
    topLayout->setContentsMargins(8, 4, 8, 4);
    topLayout->setSpacing(2);
    auto *titleLabel = new QLabel(tr("&Title Message:"), top);
    titleLabel->setFont(appFont(11));
    topLayout->addWidget(titleLabel);
    auto *editRow = new QHBoxLayout;
    editRow->setSpacing(8);
    m_wordEdit = new QLineEdit(top);
    m_wordEdit->setObjectName(QStringLiteral("WordEdit"));
    m_wordEdit->setMinimumWidth(260);
    m_wordEdit->setValidator(new SingleLineValidator(m_wordEdit));
    m_wordEdit->setAccessibleName(tr("Title Message:"));
    // Enter in the field is routed to onReturnInField by eventFilter.
    m_wordEdit->installEventFilter(this);
    titleLabel->setBuddy(m_wordEdit);
    editRow->addWidget(m_wordEdit, 1);
    m_addButton = sized(new QPushButton(tr("&Add"), top), QStringLiteral("AddWordBtn"), true);
    editRow->addWidget(m_addButton);
    topLayout->addLayout(editRow);
    root->addWidget(top);

    m_listView = new QTableView(this);
    m_listView->setObjectName(QStringLiteral("DataGrid"));
    m_listView->setAccessibleName(tr("Saved messages"));
    m_listView->setModel(m_model);
    // Cells cannot be edited in place; the list changes only through Add and the menu commands.
    m_listView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Contiguous selection means selectedRange's first..last span covers exactly the selected
    // rows.
    m_listView->setSelectionMode(QAbstractItemView::ContiguousSelection);
    m_listView->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_listView->setSortingEnabled(false);
    m_listView->setWordWrap(false);
    // Tab leaves the list (the arrows move within it) instead of walking its cells forever.
    m_listView->setTabKeyNavigation(false);
    m_listView->verticalHeader()->hide();
    m_listView->verticalHeader()->setDefaultSectionSize(22);
    m_listView->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    // Header clicks sort through onHeaderClicked, because the view's own sorting is turned off.
    m_listView->horizontalHeader()->setSectionsClickable(true);
    m_listView->horizontalHeader()->setHighlightSections(false);
    // The context menu is popped up by the handler connected in buildMenus.
    m_listView->setContextMenuPolicy(Qt::CustomContextMenu);
    m_listView->installEventFilter(this);
    auto *middle = new QHBoxLayout;
    middle->setContentsMargins(8, 0, 8, 0);
    middle->addWidget(m_listView);
    root->addLayout(middle, 1);

    auto *bottom = new QWidget(this);
    bottom->setFixedHeight(38);
    auto *bottomLayout = new QHBoxLayout(bottom);
    bottomLayout->setContentsMargins(8, 8, 8, 8);
    bottomLayout->setSpacing(8);
    m_fileButton = sized(new MenuButton(tr("&File"), bottom), QStringLiteral("FileBtn"), true);
    bottomLayout->addWidget(m_fileButton);
    bottomLayout->addStretch(1);
    m_okButton = sized(new QPushButton(tr("&Ok"), bottom), QStringLiteral("OkBtn"), false);
    m_closeButton = sized(new QPushButton(tr("Cancel"), bottom), QStringLiteral("CloseBtn"), false);
    bottomLayout->addWidget(m_okButton);
    bottomLayout->addWidget(m_closeButton);
    root->addWidget(bottom);
    // No button is the dialog's default (Enter in the text field has its own meaning), so Enter on a
    // focused button is passed to it here.
    for (QPushButton *b : {static_cast<QPushButton *>(m_fileButton), m_addButton, m_okButton, m_closeButton})
        b->installEventFilter(this);

    auto *status = new QWidget(this);
    status->setObjectName(QStringLiteral("StatusBar"));
    status->setFixedHeight(22);
    auto *statusLayout = new QHBoxLayout(status);
    statusLayout->setContentsMargins(8, 0, 0, 0);
    m_totalLabel = new QLabel(status);
    m_totalLabel->setObjectName(QStringLiteral("TotalSavedLabel"));
    m_totalLabel->setFont(appFont(11));
    m_totalLabel->setStyleSheet(QStringLiteral("color: white;"));
    statusLayout->addWidget(m_totalLabel, 1);
    statusLayout->addWidget(new QSizeGrip(status), 0, Qt::AlignBottom | Qt::AlignRight);
    root->addWidget(status);

    connect(m_addButton, &QPushButton::clicked, this, &SavedMessagesDialog::onAddClicked);
    connect(m_okButton, &QPushButton::clicked, this, &SavedMessagesDialog::onOkClicked);
    connect(m_closeButton, &QPushButton::clicked, this, &QDialog::reject);
    // A single click copies the row into the field, and a double click chooses it at once.
    connect(m_listView, &QTableView::clicked, this, [this](const QModelIndex &index) { onRowClicked(index.row()); });
    connect(m_listView, &QTableView::doubleClicked, this,
            [this](const QModelIndex &index) { onRowChosen(index.row()); });
    connect(m_listView->horizontalHeader(), &QHeaderView::sectionClicked, this, &SavedMessagesDialog::onHeaderClicked);
}

QAction *SavedMessagesDialog::addMenuItem(QMenu *menu, const QString &text, const QString &objectName,
                                          const QString &icon, void (SavedMessagesDialog::*slot)())
{
    // Icons come from the ":/messages/" resource prefix followed by the given file name.
    QAction *a = menu->addAction(bundledIcon(QStringLiteral(":/messages/") + icon), text);
    a->setObjectName(objectName);
    connect(a, &QAction::triggered, this, slot);
    return a;
}

void SavedMessagesDialog::buildMenus()
{
    m_listMenu = new QMenu(this);
    m_listMenu->setObjectName(QStringLiteral("DataGridPopup"));
    addMenuItem(m_listMenu, tr("Copy selected"), QStringLiteral("CopySelectedMI"), QStringLiteral("copy-selected.png"),
                &SavedMessagesDialog::onCopySelected);
    addMenuItem(m_listMenu, tr("Copy all"), QStringLiteral("CopyAllMI"), QStringLiteral("copy-all.png"),
                &SavedMessagesDialog::onCopyAll);
    m_listMenu->addSeparator();
    addMenuItem(m_listMenu, tr("Delete selected row(s)"), QStringLiteral("WordDeleteSelectedMI"),
                QStringLiteral("delete-rows.png"), &SavedMessagesDialog::onDeleteSelected);
    addMenuItem(m_listMenu, tr("Clear all"), QStringLiteral("ClearAllMI"), QStringLiteral("clear-all.png"),
                &SavedMessagesDialog::onClearAll);
    connect(m_listView, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &pos) { m_listMenu->popup(m_listView->viewport()->mapToGlobal(pos)); });

    m_fileMenu = new QMenu(this);
    m_fileMenu->setObjectName(QStringLiteral("FilePopup"));
    addMenuItem(m_fileMenu, tr("Save to txt file"), QStringLiteral("SaveToTextFileMI"), QStringLiteral("save-text.png"),
                &SavedMessagesDialog::onSaveToTextFile);
    // Kept so startImport can disable it while an import runs and onImportFinished can enable it
    // again.
    m_importAction = addMenuItem(m_fileMenu, tr("Import from txt file"), QStringLiteral("LoadFromTextFileMI"),
                                 QStringLiteral("import-text.png"), &SavedMessagesDialog::onImportTextFile);
    m_fileMenu->addSeparator();
    addMenuItem(m_fileMenu, tr("Load defaults"), QStringLiteral("LoadDefaultsMI"), QStringLiteral("load-defaults.png"),
                &SavedMessagesDialog::onLoadDefaults);
    m_fileMenu->addSeparator();
    addMenuItem(m_fileMenu, tr("Open last working folder"), QStringLiteral("OpenWorkingMI"),
                QStringLiteral("open-working.png"), &SavedMessagesDialog::onOpenWorkingFolder);
    addMenuItem(m_fileMenu, tr("Open install folder"), QStringLiteral("OpenInstallMI"),
                QStringLiteral("open-install.png"), &SavedMessagesDialog::onOpenInstallFolder);
    m_fileMenu->addSeparator();
    addMenuItem(m_fileMenu, tr("Clear all"), QStringLiteral("ClearAll2MI"), QStringLiteral("clear-all.png"),
                &SavedMessagesDialog::onClearAll);
    m_fileButton->setPopup(m_fileMenu);
}

// ---- the data file ----

void SavedMessagesDialog::loadList(MessageTableModel &list, const QString &dataFile, Desktop &desktop)
{
    const MessageStore::LoadResult loaded = MessageStore::load(dataFile);
    list.replace(loaded.list);
    // When the store asks for it, the loaded list is written back at once, before any load error
    // is shown.
    if (loaded.mustWrite())
        saveList(list.grid(), dataFile, desktop);
    if (loaded.error.isEmpty())
        return;
    // Both messages add to the store's error; the wording depends on whether the bad file was
    // moved aside.
    if (loaded.movedAside()) {
        desktop.error(loaded.error + tr("\n\nThe file was moved to \"%1\"; the list starts from the default messages.")
                                         .arg(QDir::toNativeSeparators(loaded.movedTo)));
    } else {
        desktop.error(loaded.error + tr("\n\nThe list starts from the default messages."));
    }
}

bool SavedMessagesDialog::writeDataFile()
{
    // Once the list is on screen its column has the stretched width; until then the width it was given.
    if (m_listView->isVisible()) {
        for (int c = 0; c < m_model->columnCount(); ++c)
            m_model->setColumnWidth(c, m_listView->columnWidth(c));
    }
    return saveList(m_model->grid(), m_context.paths.messagesFile, m_desktop);
}

bool SavedMessagesDialog::saveList(const MessageGrid &list, const QString &dataFile, Desktop &desktop)
{
    const Result<void> saved = MessageStore::save(dataFile, list);
    // A failed save is shown at once, and the false return lets callers such as onOkClicked stop.
    if (!saved)
        desktop.error(saved.errorText());
    return saved.ok();
}

// ---- list operations ----

void SavedMessagesDialog::resetList()
{
    m_model->reset();
    // -1 means no column is sorted, so the next header click sorts ascending.
    m_sortColumn = -1;
}

void SavedMessagesDialog::updateTotal(int messages)
{
    m_totalLabel->setText(tr("Total: %1").arg(messages));
}

bool SavedMessagesDialog::selectedRange(int *first, int *last) const
{
    // Returns false when nothing is selected; otherwise it gives the lowest and highest selected
    // row. Example: cells in rows 4, 2 and 3 give first 2 and last 4. Repeated rows from several
    // columns change nothing.
    const QModelIndexList selected = m_listView->selectionModel()->selectedIndexes();
    if (selected.isEmpty())
        return false;
    *first = std::numeric_limits<int>::max();
    *last = -1;
    for (const QModelIndex &i : selected) {
        *first = std::min(*first, i.row());
        *last = std::max(*last, i.row());
    }
    return true;
}

// ---- handlers ----

void SavedMessagesDialog::showEvent(QShowEvent *event)
{
    // Centred over the parent every time the dialog is shown.
    centerOver(this, parentWidget());
    QDialog::showEvent(event);
}

bool SavedMessagesDialog::eventFilter(QObject *watched, QEvent *event)
{
    // Insert and Delete do nothing in the list: rows change only through the menu commands.
    // Enter chooses the current row, as a double click does.
    if (watched == m_listView && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        // Swallowed so the keys do nothing in the list.
        if (key == Qt::Key_Insert || key == Qt::Key_Delete)
            return true;
        if (isEnter(event)) {
            const QModelIndex current = m_listView->currentIndex();
            if (current.isValid())
                onRowChosen(current.row());
            // Enter is consumed even when there is no current row.
            return true;
        }
    }
    // Reached for every watched widget; isEnter is false for anything but a Return or Enter key
    // press.
    if (isEnter(event)) {
        if (watched == m_wordEdit) {
            onReturnInField();
            return true;
        }
        if (watched == m_fileButton || watched == m_addButton || watched == m_okButton || watched == m_closeButton) {
            // Enter on a focused button acts as a click on it.
            qobject_cast<QPushButton *>(watched)->click();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void SavedMessagesDialog::onAddClicked()
{
    // Only the trimmed text is checked and stored.
    const QString t = controlTrimmed(m_wordEdit->text());
    if (t.isEmpty()) {
        m_desktop.warning(tr("Enter a page title message"));
        return;
    }
    // The checks run in order: empty, duplicate, limits, then capacity. The first that fails warns
    // and returns with nothing added.
    if (!CheckNoDuplicate(grid(), t, MessageGrid::headerText())) {
        m_desktop.warning(tr("That search phrase has already been saved"));
        return;
    }
    // Only what the data file can keep and read back enters the list.
    switch (MessageLimits::check(t)) {
    case MessageLimits::Verdict::TooLong:
        m_desktop.warning(tr("A message can be at most %1 characters long; this one has %2. It was not added.")
                              .arg(MessageLimits::MaxLength)
                              .arg(t.size()));
        return;
    case MessageLimits::Verdict::NotText:
        m_desktop.warning(tr("A message cannot hold control characters such as NUL. It was not added."));
        return;
    case MessageLimits::Verdict::Empty:
    // Only TooLong and NotText refuse the message; Empty and Ok both let it through.
    case MessageLimits::Verdict::Ok:
        break;
    }
    // Capacity is asked of the current grid each time rather than kept as a fixed number.
    if (m_model->messageCount() >= MessageLimits::capacity(grid())) {
        m_desktop.warning(tr("The list is full: it holds at most %1 messages. Delete some to add more.")
                              .arg(MessageLimits::capacity(grid())));
        return;
    }
    m_model->append(t);
    // Each add is saved at once; if the write fails, saveList reports it and the message stays in
    // the model.
    writeDataFile();
}

void SavedMessagesDialog::onReturnInField()
{
    // A message the list already holds (picked from it, or typed again) is chosen; a new one is added.
    const QString t = controlTrimmed(m_wordEdit->text());
    // Example: a message already in the list goes to Ok and is chosen, a new one goes to Add, and
    // an empty field goes to Add, which warns.
    if (!t.isEmpty() && !CheckNoDuplicate(grid(), t, MessageGrid::headerText()))
        onOkClicked();
    else
        onAddClicked();
}

void SavedMessagesDialog::onOkClicked()
{
    const QString t = controlTrimmed(m_wordEdit->text());
    if (t.isEmpty()) {
        m_desktop.warning(tr("Enter a page title message, or double-click one in the list"));
        return;
    }
    // If the data file cannot be written, the dialog stays open and nothing is emitted.
    if (!writeDataFile())
        return;
    emit messageChosen(t);
    accept();
}

void SavedMessagesDialog::onRowClicked(int row)
{
    // A blank row leaves the field as it is.
    const QString t = controlTrimmed(m_model->message(row));
    if (!t.isEmpty())
        m_wordEdit->setText(t);
}

void SavedMessagesDialog::onRowChosen(int row)
{
    // Guards against the row -1 of an invalid index.
    if (row < 0 || row >= m_model->rowCount())
        return;
    // The row's text is put in untrimmed; onOkClicked trims it before emitting.
    m_wordEdit->setText(m_model->message(row));
    onOkClicked();
}

void SavedMessagesDialog::onHeaderClicked(int column)
{
    // Clicking the same column again flips the direction, and a new column starts ascending.
    // Example: column 0 sorts ascending, column 0 again sorts descending, then column 1 sorts
    // ascending.
    m_sortAscending = column == m_sortColumn ? !m_sortAscending : true;
    m_sortColumn = column;
    m_model->sortRows(column, m_sortAscending);
}

void SavedMessagesDialog::onCopySelected()
{
    int first = 0;
    int last = 0;
    if (!selectedRange(&first, &last))
        return;
    // An empty joined text puts nothing on the clipboard.
    const QString s = grid().joinedMessages(first, last);
    if (!s.isEmpty())
        m_desktop.copyText(s);
}

void SavedMessagesDialog::onCopyAll()
{
    // For a model with no rows, the range passed is 0..-1.
    const QString s = grid().joinedMessages(0, m_model->rowCount() - 1);
    if (!s.isEmpty())
        m_desktop.copyText(s);
}

void SavedMessagesDialog::onDeleteSelected()
{
    // A list of one row loses it whatever is selected.
    if (m_model->rowCount() == 1) {
        resetList();
        return;
    }
    int first = 0;
    int last = 0;
    if (selectedRange(&first, &last))
        m_model->deleteMessages(first, last);
}

void SavedMessagesDialog::onClearAll()
{
    // The confirmation is asked only when there is something to clear.
    if (!m_model->isEmpty() && m_desktop.confirm(tr("Clear and delete all saved searches, this cannot be undone?")))
        resetList();
}

void SavedMessagesDialog::onLoadDefaults()
{
    // The defaults the list lacks, as many as it has room for.
    QStringList missing;
    for (const QString &message : defaultMessages()) {
        const QString t = controlTrimmed(message);
        // Skips blanks, messages already in column 0 of the grid, and repeats within the defaults
        // themselves.
        if (!t.isEmpty() && !grid().holds(0, t) && !missing.contains(t))
            missing << t;
    }
    // Example: capacity 100 with 97 messages and 5 missing gives room 3 and left 2. The first 3
    // defaults are added, and the warning says 2 were not.
    const qsizetype room = std::max(0, MessageLimits::capacity(grid()) - m_model->messageCount());
    const qsizetype left = std::max<qsizetype>(0, missing.size() - room);
    missing.resize(missing.size() - left);
    m_model->appendNew(missing, false);
    if (left > 0)
        m_desktop.warning(tr("%1 of the default messages were not added: the list holds at most %2 messages.")
                              .arg(left)
                              .arg(MessageLimits::capacity(grid())));
}

void SavedMessagesDialog::onOpenWorkingFolder()
{
    m_desktop.openExternally(m_workingFolder.lastStored());
}

void SavedMessagesDialog::onOpenInstallFolder()
{
    m_desktop.openExternally(m_context.paths.programDir);
}

void SavedMessagesDialog::onSaveToTextFile()
{
    // A table of a single empty row counts as empty.
    if (m_model->rowCount() == 1 && m_model->isEmpty()) {
        m_desktop.warning(tr("The data table is empty"));
        return;
    }
    const QString name =
        TextFileDialogs::chooseSaveName(m_desktop, m_workingFolder.path(), QStringLiteral("saved-titles.txt"));
    if (name.isEmpty())
        return;
    const QStringList lines = grid().exportLines();
    // An empty export writes no file, but the folder is still remembered.
    if (!lines.isEmpty()) {
        // A write error stops here, before the working folder is updated.
        if (const Result<void> written = writeFileAtomically(name, TextFileCodec::encodeLines(lines)); !written) {
            m_desktop.error(written.errorText());
            return;
        }
    }
    rememberWorkingFolder(name);
}

void SavedMessagesDialog::onImportTextFile()
{
    const QString f = TextFileDialogs::chooseOpenName(m_desktop, m_workingFolder.path());
    if (f.isEmpty())
        return;
    // Any name without the .txt extension is refused with a warning.
    if (!hasExtension(f, QStringLiteral("txt"))) {
        m_desktop.warning(unrecognizedExtensionWarning(QStringLiteral("txt")));
        return;
    }
    startImport(f);
}

void SavedMessagesDialog::startImport(const QString &fileName)
{
    auto job = std::make_shared<ImportJob>();
    job->fileName = fileName;
    // The snapshot is copied on the GUI thread before the worker starts.
    job->list = grid();
    m_importJob = job;
    // The lambda holds its own shared_ptr, so the job lives as long as the worker even after
    // m_importJob is cleared.
    m_importThread = QThread::create([job] {
        // The read is capped at MaxFileBytes; on failure read stays false and error holds the
        // reason.
        Result<QByteArray> bytes = readWholeFile(job->fileName, DataFileCodec::MaxFileBytes);
        if (!bytes) {
            job->error = bytes.errorText();
            return;
        }
        job->read = true;
        const QStringList lines = TextFileCodec::readLines(std::move(bytes).value());
        // sift gets the cancel flag so it can stop part way through.
        job->sifted = SiftedLines::sift(lines, job->list, &job->cancel);
    });
    connect(m_importThread, &QThread::finished, this, &SavedMessagesDialog::onImportFinished);
    // The thread object deletes itself after finishing, so onImportFinished only clears the
    // pointer.
    connect(m_importThread, &QThread::finished, m_importThread, &QObject::deleteLater);
    // One import at a time; the rest of the dialog stays usable, and the result joins the list as
    // it is when the import ends.
    m_importAction->setEnabled(false);

    m_importProgress =
        new QProgressDialog(tr("Importing %1 ...").arg(QFileInfo(fileName).fileName()), tr("Cancel"), 0, 0, this);
    m_importProgress->setObjectName(QStringLiteral("ImportProgress"));
    m_importProgress->setWindowModality(Qt::WindowModal);
    // The progress dialog appears only if the import takes longer than 300 ms.
    m_importProgress->setMinimumDuration(300);
    // With auto close and auto reset off, it stays until onImportFinished deletes it.
    m_importProgress->setAutoClose(false);
    m_importProgress->setAutoReset(false);
    // Cancel only sets the flag; the thread still finishes, and onImportFinished then drops the
    // result.
    connect(m_importProgress, &QProgressDialog::canceled, this, [job] { job->cancel = true; });
    m_importThread->start();
}

void SavedMessagesDialog::onImportFinished()
{
    // Moving the job out leaves m_importJob empty, and clearing m_importThread means the
    // destructor no longer waits.
    const std::shared_ptr<ImportJob> job = std::move(m_importJob);
    m_importThread = nullptr;
    m_importProgress->deleteLater();
    m_importProgress = nullptr;
    m_importAction->setEnabled(true);
    // A cancelled import adds nothing, even if the file was read.
    if (job->cancel)
        return;
    if (!job->read) {
        m_desktop.error(job->error);
        return;
    }
    SiftedLines &sifted = job->sifted;
    // The list may have grown while the file was read: fit what is left of the capacity again.
    const int room = std::max(0, MessageLimits::capacity(grid()) - m_model->messageCount());
    if (sifted.accepted.size() > room) {
        sifted.overCapacity += int(sifted.accepted.size() - room);
        sifted.accepted.resize(room);
    }
    m_model->appendNew(sifted.accepted, false);
    // The folder is remembered only after an import that was read and not cancelled.
    rememberWorkingFolder(job->fileName);

    QStringList skipped;
    if (sifted.tooLong > 0)
        skipped
            << tr("Skipped %1 line(s) longer than %2 characters.").arg(sifted.tooLong).arg(MessageLimits::MaxLength);
    if (sifted.notText > 0)
        skipped << tr("Skipped %1 line(s) holding control characters such as NUL.").arg(sifted.notText);
    if (sifted.overCapacity > 0)
        skipped << tr("Skipped %1 line(s): the list holds at most %2 messages.")
                       .arg(sifted.overCapacity)
                       .arg(MessageLimits::capacity(grid()));
    // All skip reasons go into one warning, one reason per line.
    if (!skipped.isEmpty())
        m_desktop.warning(skipped.join(QLatin1Char('\n')));
}

void SavedMessagesDialog::rememberWorkingFolder(const QString &fileName)
{
    // A failure to remember the folder is reported as an error and changes nothing else.
    if (const Result<void> remembered = m_workingFolder.rememberFileOf(fileName); !remembered)
        m_desktop.error(remembered.errorText());
}
