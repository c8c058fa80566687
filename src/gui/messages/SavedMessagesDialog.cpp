#include "messages/SavedMessagesDialog.h"

#include "messages/DataFileCodec.h"
#include "messages/GridLookups.h"
#include "messages/MessageTableModel.h"
#include "messages/TextFileCodec.h"
#include "desktop/Desktop.h"
#include "files/SafeFile.h"
#include "desktop/TextFileDialogs.h"
#include "text/TextRules.h"
#include "messages/DefaultMessages.h"
#include "settings/WorkingFolder.h"
#include "widgets/WindowPlacement.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QSizeGrip>
#include <QTableView>
#include <QValidator>
#include <QVBoxLayout>

namespace {

QFont verdana11()
{
    QFont f(QStringLiteral("Verdana"));
    f.setPixelSize(11);
    return f;
}

QPushButton *button(const QString &text, const QString &objectName, QWidget *parent, bool verdana)
{
    auto *b = new QPushButton(text, parent);
    b->setObjectName(objectName);
    b->setFixedSize(70, 22);
    b->setAutoDefault(false);
    if (verdana)
        b->setFont(verdana11());
    return b;
}

QAction *menuItem(QMenu *menu, const QString &text, const QString &objectName, const QString &icon)
{
    QAction *a = menu->addAction(QIcon(QStringLiteral(":/messages/") + icon), text);
    a->setObjectName(objectName);
    return a;
}

// A page title is one line, and the data file cannot carry a lone CR: line breaks pasted into the
// text field become single spaces.
class SingleLineValidator final : public QValidator
{
public:
    using QValidator::QValidator;

    State validate(QString &input, int &pos) const override
    {
        if (input.contains(QLatin1Char('\r')) || input.contains(QLatin1Char('\n'))) {
            const int before = int(input.size());
            input.replace(QLatin1String("\r\n"), QLatin1String(" "));
            input.replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
            pos = std::max(0, pos - (before - int(input.size())));
        }
        return Acceptable;
    }
};

// A free name next to `path` for a file the program could not use.
QString asideName(const QString &path)
{
    QString name = path + QStringLiteral(".bad");
    for (int n = 2; QFileInfo::exists(name); ++n)
        name = path + QStringLiteral(".bad.") + QString::number(n);
    return name;
}

} // namespace

SavedMessagesDialog::SavedMessagesDialog(const ProgramContext &context, Desktop &desktop, WorkingFolder &workingFolder,
                         QWidget *parent)
    : QDialog(parent)
    , m_context(context)
    , m_desktop(desktop)
    , m_workingFolder(workingFolder)
{
    setObjectName(QStringLiteral("TitlesForm"));
    FormCreate();
}

const MessageGrid &SavedMessagesDialog::grid() const
{
    return m_model->grid();
}

void SavedMessagesDialog::FormCreate()
{
    setWindowTitle(QStringLiteral("Saved Messages"));
    setMinimumSize(350, 400);
    resize(350, 400);
    m_model = new MessageTableModel(this);
    buildLayout();
    buildMenus();
    connect(m_model, &MessageTableModel::countChanged, this, &SavedMessagesDialog::updateTotal);

    SetDataGrid();
    TotalSavedLabel->clear();
    if (QFileInfo::exists(m_context.paths.messagesFile)) {
        ReadDataFile();
    } else {
        LoadDefaults();
        WriteDataFile();
    }
    updateTotal(grid().messageCount());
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
    TitleLabel = new QLabel(QStringLiteral("&Title Message:"), top);
    TitleLabel->setFont(verdana11());
    topLayout->addWidget(TitleLabel);
    auto *editRow = new QHBoxLayout;
    editRow->setSpacing(8);
    WordEdit = new QLineEdit(top);
    WordEdit->setObjectName(QStringLiteral("WordEdit"));
    WordEdit->setMinimumWidth(260);
    WordEdit->setValidator(new SingleLineValidator(WordEdit));
    WordEdit->setAccessibleName(QStringLiteral("Title Message:"));
    WordEdit->installEventFilter(this);
    TitleLabel->setBuddy(WordEdit);
    editRow->addWidget(WordEdit, 1);
    AddWordBtn = button(QStringLiteral("&Add"), QStringLiteral("AddWordBtn"), top, true);
    editRow->addWidget(AddWordBtn);
    topLayout->addLayout(editRow);
    root->addWidget(top);

    DataGrid = new QTableView(this);
    DataGrid->setObjectName(QStringLiteral("DataGrid"));
    DataGrid->setModel(m_model);
    DataGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DataGrid->setSelectionMode(QAbstractItemView::ContiguousSelection);
    DataGrid->setSelectionBehavior(QAbstractItemView::SelectRows);
    DataGrid->setSortingEnabled(false);
    DataGrid->setWordWrap(false);
    // Tab leaves the list (the arrows move within it) instead of walking its cells forever.
    DataGrid->setTabKeyNavigation(false);
    DataGrid->verticalHeader()->hide();
    DataGrid->verticalHeader()->setDefaultSectionSize(22);
    DataGrid->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    DataGrid->horizontalHeader()->setSectionsClickable(true);
    DataGrid->horizontalHeader()->setHighlightSections(false);
    DataGrid->setContextMenuPolicy(Qt::CustomContextMenu);
    DataGrid->installEventFilter(this);
    auto *middle = new QHBoxLayout;
    middle->setContentsMargins(8, 0, 8, 0);
    middle->addWidget(DataGrid);
    root->addLayout(middle, 1);

    auto *bottom = new QWidget(this);
    bottom->setFixedHeight(38);
    auto *bottomLayout = new QHBoxLayout(bottom);
    bottomLayout->setContentsMargins(8, 8, 8, 8);
    bottomLayout->setSpacing(8);
    FileBtn = button(QStringLiteral("&File"), QStringLiteral("FileBtn"), bottom, true);
    FileBtn->installEventFilter(this);
    bottomLayout->addWidget(FileBtn);
    bottomLayout->addStretch(1);
    OkBtn = button(QStringLiteral("&Ok"), QStringLiteral("OkBtn"), bottom, false);
    CloseBtn = button(QStringLiteral("Cancel"), QStringLiteral("CloseBtn"), bottom, false);
    bottomLayout->addWidget(OkBtn);
    bottomLayout->addWidget(CloseBtn);
    root->addWidget(bottom);
    // No button is the dialog's default (Enter in the text field has its own meaning), so Enter on a
    // focused button is passed to it here.
    for (QPushButton *b : {AddWordBtn, OkBtn, CloseBtn})
        b->installEventFilter(this);

    auto *status = new QWidget(this);
    status->setObjectName(QStringLiteral("StatusBar"));
    status->setFixedHeight(22);
    auto *statusLayout = new QHBoxLayout(status);
    statusLayout->setContentsMargins(8, 0, 0, 0);
    TotalSavedLabel = new QLabel(QStringLiteral("Total: 0"), status);
    TotalSavedLabel->setObjectName(QStringLiteral("TotalSavedLabel"));
    TotalSavedLabel->setFont(verdana11());
    TotalSavedLabel->setStyleSheet(QStringLiteral("color: white;"));
    statusLayout->addWidget(TotalSavedLabel, 1);
    statusLayout->addWidget(new QSizeGrip(status), 0, Qt::AlignBottom | Qt::AlignRight);
    root->addWidget(status);

    connect(AddWordBtn, &QPushButton::clicked, this, &SavedMessagesDialog::AddWordBtnClick);
    connect(OkBtn, &QPushButton::clicked, this, &SavedMessagesDialog::OkBtnClick);
    connect(CloseBtn, &QPushButton::clicked, this, &SavedMessagesDialog::CloseBtnClick);
    // Mouse releases never reach the click (the filter takes them), so this is the keyboard's way in.
    connect(FileBtn, &QPushButton::clicked, this, [this] {
        FileBtnMouseUp();
        if (!FilePopup->actions().isEmpty())
            FilePopup->setActiveAction(FilePopup->actions().constFirst());
    });
    connect(DataGrid, &QTableView::clicked, this, [this](const QModelIndex &index) {
        DataGridCellClick(index.row() + 1);
    });
    connect(DataGrid, &QTableView::doubleClicked, this, [this](const QModelIndex &index) {
        DataGridDblClick(index.row() + 1);
    });
    connect(DataGrid->horizontalHeader(), &QHeaderView::sectionClicked, this, &SavedMessagesDialog::DataGridHeaderClick);
}

void SavedMessagesDialog::buildMenus()
{
    DataGridPopup = new QMenu(this);
    DataGridPopup->setObjectName(QStringLiteral("DataGridPopup"));
    CopySelectedMI = menuItem(DataGridPopup, QStringLiteral("Copy selected"), QStringLiteral("CopySelectedMI"),
                              QStringLiteral("copy-selected.svg"));
    CopyAllMI = menuItem(DataGridPopup, QStringLiteral("Copy all"), QStringLiteral("CopyAllMI"),
                         QStringLiteral("copy-all.svg"));
    DataGridPopup->addSeparator();
    WordDeleteSelectedMI = menuItem(DataGridPopup, QStringLiteral("Delete selected row(s)"),
                                    QStringLiteral("WordDeleteSelectedMI"), QStringLiteral("delete-rows.svg"));
    ClearAllMI = menuItem(DataGridPopup, QStringLiteral("Clear all"), QStringLiteral("ClearAllMI"),
                          QStringLiteral("clear-all.svg"));

    FilePopup = new QMenu(this);
    FilePopup->setObjectName(QStringLiteral("FilePopup"));
    SaveToTextFileMI = menuItem(FilePopup, QStringLiteral("Save to txt file"), QStringLiteral("SaveToTextFileMI"),
                                QStringLiteral("save-text.svg"));
    LoadFromTextFileMI = menuItem(FilePopup, QStringLiteral("Import from txt file"),
                                  QStringLiteral("LoadFromTextFileMI"), QStringLiteral("import-text.svg"));
    FilePopup->addSeparator();
    LoadDefaultsMI = menuItem(FilePopup, QStringLiteral("Load defaults"), QStringLiteral("LoadDefaultsMI"),
                              QStringLiteral("load-defaults.svg"));
    FilePopup->addSeparator();
    OpenWorkingMI = menuItem(FilePopup, QStringLiteral("Open last working folder"), QStringLiteral("OpenWorkingMI"),
                             QStringLiteral("open-working.svg"));
    OpenInstallMI = menuItem(FilePopup, QStringLiteral("Open install folder"), QStringLiteral("OpenInstallMI"),
                             QStringLiteral("open-install.svg"));
    FilePopup->addSeparator();
    ClearAll2MI = menuItem(FilePopup, QStringLiteral("Clear all"), QStringLiteral("ClearAll2MI"),
                           QStringLiteral("clear-all.svg"));

    connect(DataGrid, &QWidget::customContextMenuRequested, this, [this](const QPoint &pos) {
        DataGridPopup->popup(DataGrid->viewport()->mapToGlobal(pos));
    });
    connect(CopySelectedMI, &QAction::triggered, this, &SavedMessagesDialog::CopySelectedMIClick);
    connect(CopyAllMI, &QAction::triggered, this, &SavedMessagesDialog::CopyAllMIClick);
    connect(WordDeleteSelectedMI, &QAction::triggered, this, &SavedMessagesDialog::WordDeleteSelectedMIClick);
    connect(ClearAllMI, &QAction::triggered, this, &SavedMessagesDialog::ClearAllMIClick);
    connect(SaveToTextFileMI, &QAction::triggered, this, &SavedMessagesDialog::SaveToTextFileMIClick);
    connect(LoadFromTextFileMI, &QAction::triggered, this, &SavedMessagesDialog::LoadFromTextFileMIClick);
    connect(LoadDefaultsMI, &QAction::triggered, this, &SavedMessagesDialog::LoadDefaultsMIClick);
    connect(OpenWorkingMI, &QAction::triggered, this, &SavedMessagesDialog::OpenWorkingMIClick);
    connect(OpenInstallMI, &QAction::triggered, this, &SavedMessagesDialog::OpenInstallMIClick);
    connect(ClearAll2MI, &QAction::triggered, this, &SavedMessagesDialog::ClearAll2MIClick);
}

// ---- the data file ----

void SavedMessagesDialog::ReadDataFile()
{
    QByteArray bytes;
    QString error;
    if (readWholeFile(m_context.paths.messagesFile, &bytes, DataFileCodec::MaxFileBytes, &error) != ReadStatus::Ok) {
        startFromDefaults(error);
        return;
    }
    MessageGrid loaded = grid();
    if (!DataFileCodec::decode(bytes, m_context.paths.messagesFile, &loaded, &error)) {
        startFromDefaults(error);
        return;
    }
    m_model->replace(loaded);
}

// The data file could not be used: keep the user's file aside, untouched, and carry on with the
// default list so the program still starts.
void SavedMessagesDialog::startFromDefaults(const QString &reason)
{
    const QString aside = asideName(m_context.paths.messagesFile);
    const bool moved = QFile::rename(m_context.paths.messagesFile, aside);
    SetDataGrid();
    LoadDefaults();
    if (moved) {
        WriteDataFile();
        m_desktop.error(reason + QStringLiteral("\n\nThe file was moved to \"%1\"; the list starts from the "
                                                 "default messages.")
                                      .arg(QDir::toNativeSeparators(aside)));
    } else {
        m_desktop.error(reason + QStringLiteral("\n\nThe list starts from the default messages."));
    }
}

bool SavedMessagesDialog::WriteDataFile()
{
    // Once the grid is on screen its column has the stretched width; until then the width it was given.
    if (DataGrid->isVisible()) {
        for (int c = 0; c < m_model->columnCount(); ++c)
            m_model->setColumnWidth(c, DataGrid->columnWidth(c));
    }
    QString error;
    if (writeFileAtomically(m_context.paths.messagesFile, DataFileCodec::encode(grid()), &error))
        return true;
    m_desktop.error(error);
    return false;
}

// ---- list operations ----

void SavedMessagesDialog::SetDataGrid()
{
    m_model->reset();
    m_sortColumn = -1;
}

void SavedMessagesDialog::LoadDefaults()
{
    m_model->appendNew(defaultMessages(), true);
}

void SavedMessagesDialog::updateTotal(int messages)
{
    TotalSavedLabel->setText(QStringLiteral("Total: ") + QString::number(messages));
}

bool SavedMessagesDialog::selectedRows(int *first, int *last) const
{
    const QModelIndexList selected = DataGrid->selectionModel()->selectedIndexes();
    if (selected.isEmpty())
        return false;
    *first = std::numeric_limits<int>::max();
    *last = -1;
    for (const QModelIndex &i : selected) {
        *first = std::min(*first, i.row() + 1);
        *last = std::max(*last, i.row() + 1);
    }
    return true;
}

// ---- handlers ----

void SavedMessagesDialog::showEvent(QShowEvent *event)
{
    centerOver(this, parentWidget());
    QDialog::showEvent(event);
}

bool SavedMessagesDialog::eventFilter(QObject *watched, QEvent *event)
{
    // A button only takes left presses; taking the others too brings their release back here, so
    // any mouse button opens the menu.
    if (watched == FileBtn && event->type() == QEvent::MouseButtonPress
        && static_cast<QMouseEvent *>(event)->button() != Qt::LeftButton)
        return true;
    if (watched == FileBtn && event->type() == QEvent::MouseButtonRelease) {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        if (FileBtn->rect().contains(mouse->position().toPoint())) {
            FileBtn->setDown(false);
            FileBtnMouseUp();
            return true;
        }
    }
    // Insert and Delete do nothing in the grid: rows change only through the menu commands.
    // Enter chooses the current row, as a double click does.
    if (watched == DataGrid && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Insert || key == Qt::Key_Delete)
            return true;
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            const QModelIndex current = DataGrid->currentIndex();
            if (current.isValid())
                DataGridDblClick(current.row() + 1);
            return true;
        }
    }
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        const bool enter = key == Qt::Key_Return || key == Qt::Key_Enter;
        if (enter && watched == WordEdit) {
            WordEditReturnPressed();
            return true;
        }
        if (enter && (watched == FileBtn || watched == AddWordBtn || watched == OkBtn || watched == CloseBtn)) {
            static_cast<QPushButton *>(watched)->click();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void SavedMessagesDialog::AddWordBtnClick()
{
    const QString t = Trim(WordEdit->text());
    if (t.isEmpty()) {
        m_desktop.warning(QStringLiteral("Enter a page title message"));
        return;
    }
    if (!CheckNoDuplicate(grid(), t, MessageGrid::headerText())) {
        m_desktop.warning(QStringLiteral("That search phrase has already been saved"));
        return;
    }
    m_model->append(t);
    WriteDataFile();
}

void SavedMessagesDialog::WordEditReturnPressed()
{
    // A message the list already holds (picked from it, or typed again) is chosen; a new one is added.
    const QString t = Trim(WordEdit->text());
    if (!t.isEmpty() && !CheckNoDuplicate(grid(), t, MessageGrid::headerText()))
        OkBtnClick();
    else
        AddWordBtnClick();
}

void SavedMessagesDialog::OkBtnClick()
{
    const QString t = Trim(WordEdit->text());
    if (t.isEmpty()) {
        m_desktop.warning(QStringLiteral("Enter a page title message, or double-click one in the list"));
        return;
    }
    if (!WriteDataFile())
        return;
    emit messageChosen(t);
    accept();
}

void SavedMessagesDialog::CloseBtnClick()
{
    reject();
}

void SavedMessagesDialog::DataGridCellClick(int row)
{
    const QString t = Trim(grid().text(row));
    if (!t.isEmpty())
        WordEdit->setText(t);
}

void SavedMessagesDialog::DataGridDblClick(int row)
{
    if (row <= 0 || row >= grid().rowCount())
        return;
    WordEdit->setText(grid().text(row));
    OkBtnClick();
}

void SavedMessagesDialog::DataGridHeaderClick(int col)
{
    m_sortAscending = col == m_sortColumn ? !m_sortAscending : true;
    m_sortColumn = col;
    m_model->sortRows(col, m_sortAscending);
}

void SavedMessagesDialog::FileBtnMouseUp()
{
    FilePopup->popup(FileBtn->mapToGlobal(QPoint(0, FileBtn->height())));
}

void SavedMessagesDialog::CopySelectedMIClick()
{
    int first = 0;
    int last = 0;
    if (!selectedRows(&first, &last))
        return;
    const QString s = grid().joinedTexts(first, last);
    if (!s.isEmpty())
        m_desktop.copyText(s);
}

void SavedMessagesDialog::CopyAllMIClick()
{
    const QString s = grid().joinedTexts(1, grid().rowCount() - 1);
    if (!s.isEmpty())
        m_desktop.copyText(s);
}

void SavedMessagesDialog::WordDeleteSelectedMIClick()
{
    if (grid().rowCount() == 2) {
        SetDataGrid();
        return;
    }
    int first = 0;
    int last = 0;
    if (selectedRows(&first, &last))
        m_model->deleteRows(first, last);
}

void SavedMessagesDialog::ClearAllMIClick()
{
    if (!grid().isEmptyList()
        && m_desktop.confirm(QStringLiteral("Clear and delete all saved searches, this cannot be undone?")))
        SetDataGrid();
}

void SavedMessagesDialog::ClearAll2MIClick()
{
    ClearAllMIClick();
}

void SavedMessagesDialog::LoadDefaultsMIClick()
{
    LoadDefaults();
}

void SavedMessagesDialog::OpenWorkingMIClick()
{
    m_desktop.openExternally(m_workingFolder.lastStored());
}

void SavedMessagesDialog::OpenInstallMIClick()
{
    m_desktop.openExternally(m_context.paths.programDir);
}

void SavedMessagesDialog::SaveToTextFileMIClick()
{
    if (grid().rowCount() == 2 && grid().isEmptyList()) {
        m_desktop.warning(QStringLiteral("The data table is empty"));
        return;
    }
    const QString name = TextFileDialogs::chooseSaveName(m_desktop, m_workingFolder.path(), QStringLiteral("saved-titles.txt"));
    if (name.isEmpty())
        return;
    const QStringList lines = grid().exportLines();
    if (!lines.isEmpty()) {
        QString error;
        if (!writeFileAtomically(name, TextFileCodec::encodeLines(lines), &error)) {
            m_desktop.error(error);
            return;
        }
    }
    rememberWorkingFolder(name);
}

void SavedMessagesDialog::LoadFromTextFileMIClick()
{
    const QString f = TextFileDialogs::chooseOpenName(m_desktop, m_workingFolder.path());
    if (f.isEmpty())
        return;
    if (!CheckFileExtention(f, QStringLiteral("txt"))) {
        m_desktop.warning(unrecognizedExtensionWarning(QStringLiteral("txt")));
        return;
    }
    QByteArray bytes;
    QString error;
    if (readWholeFile(f, &bytes, DataFileCodec::MaxFileBytes, &error) != ReadStatus::Ok) {
        m_desktop.error(error);
        return;
    }
    m_model->appendNew(TextFileCodec::readLines(bytes), false);
    rememberWorkingFolder(f);
}

void SavedMessagesDialog::rememberWorkingFolder(const QString &fileName)
{
    QString error;
    if (!m_workingFolder.rememberFileOf(fileName, &error))
        m_desktop.error(error);
}
