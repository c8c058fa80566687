#pragma once

#include "core/program/ProgramContext.h"

#include <QDialog>

#include <memory>

class Desktop;
class MenuButton;
class QAction;
class MessageGrid;
class MessageTableModel;
class QLabel;
class QLineEdit;
class QMenu;
class QProgressDialog;
class QPushButton;
class QThread;
class QTableView;
class WorkingFolder;

// The "Saved Messages" dialog: a reusable list of page-title messages kept in the data file next
// to the program. Made once, shown modally, hidden again on close, so the list and the text field
// keep their contents between openings. The list counts its rows from 0.
class SavedMessagesDialog : public QDialog
{
    Q_OBJECT

public:
    // Reads the data file into a list of its own (and writes it when it was missing).
    SavedMessagesDialog(const ProgramContext &context, Desktop &desktop, WorkingFolder &workingFolder,
                        QWidget *parent = nullptr);
    // Shows `list`, which loadList() filled earlier; the list must outlive the dialog.
    SavedMessagesDialog(const ProgramContext &context, Desktop &desktop, WorkingFolder &workingFolder,
                        MessageTableModel *list, QWidget *parent = nullptr);
    ~SavedMessagesDialog() override;

    // The list as it stands.
    const MessageGrid &grid() const;

    // What the program does with its data file at start, whether or not the dialog is ever opened:
    // reads it into `list`, writes it when it is missing or was moved aside, and shows what went wrong.
    static void loadList(MessageTableModel &list, const QString &dataFile, Desktop &desktop);

signals:
    // Ok was pressed with this message in the text field.
    void messageChosen(const QString &message);

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildLayout();
    void buildMenus();
    QAction *addMenuItem(QMenu *menu, const QString &text, const QString &objectName, const QString &icon,
                         void (SavedMessagesDialog::*slot)());

    void setUp();
    // Writes the whole list to the data file; shows the error and returns false when that fails.
    bool writeDataFile();
    static bool saveList(const MessageGrid &list, const QString &dataFile, Desktop &desktop);
    // Back to the empty list.
    void resetList();
    bool selectedRange(int *first, int *last) const;
    void updateTotal(int messages);
    void rememberWorkingFolder(const QString &fileName);

    void onAddClicked();
    // Enter in the text field: adds a new message, chooses one the list already holds.
    void onReturnInField();
    void onOkClicked();
    void onRowClicked(int row);
    // Double click or Enter on a row.
    void onRowChosen(int row);
    void onHeaderClicked(int column);
    void onCopySelected();
    void onCopyAll();
    void onDeleteSelected();
    void onClearAll();
    void onLoadDefaults();
    void onOpenWorkingFolder();
    void onOpenInstallFolder();
    void onSaveToTextFile();
    void onImportTextFile();
    // Reading, decoding and sifting a file can take seconds: a worker thread does it on a copy of
    // the list while a progress dialog offers Cancel; the result is applied here, on the GUI thread.
    void startImport(const QString &fileName);
    void onImportFinished();

    const ProgramContext m_context;
    Desktop &m_desktop;
    WorkingFolder &m_workingFolder;
    MessageTableModel *m_model = nullptr;
    int m_sortColumn = -1;
    bool m_sortAscending = true;

    QLineEdit *m_wordEdit = nullptr;
    QPushButton *m_addButton = nullptr;
    QTableView *m_listView = nullptr;
    MenuButton *m_fileButton = nullptr;
    QPushButton *m_okButton = nullptr;
    QPushButton *m_closeButton = nullptr;
    QLabel *m_totalLabel = nullptr;
    QMenu *m_listMenu = nullptr;
    QMenu *m_fileMenu = nullptr;
    QAction *m_importAction = nullptr;

    struct ImportJob;
    std::shared_ptr<ImportJob> m_importJob;
    QThread *m_importThread = nullptr;
    QProgressDialog *m_importProgress = nullptr;
};
