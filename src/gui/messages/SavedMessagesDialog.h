#pragma once

#include "program/ProgramContext.h"

#include <QDialog>

class Desktop;
class WorkingFolder;
class MessageGrid;
class MessageTableModel;
class QAction;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QTableView;

// The "Saved Messages" dialog: a reusable list of page-title messages kept in the data file next
// to the program. Created once at start-up, shown modally, hidden again on close, so the list
// and the text field keep their contents between openings.
class SavedMessagesDialog : public QDialog
{
    Q_OBJECT

public:
    SavedMessagesDialog(const ProgramContext &context, Desktop &desktop, WorkingFolder &workingFolder,
                QWidget *parent = nullptr);

    QLabel *TitleLabel = nullptr;
    QLineEdit *WordEdit = nullptr;
    QPushButton *AddWordBtn = nullptr;
    QTableView *DataGrid = nullptr;
    QPushButton *FileBtn = nullptr;
    QPushButton *OkBtn = nullptr;
    QPushButton *CloseBtn = nullptr;
    QLabel *TotalSavedLabel = nullptr;

    QMenu *DataGridPopup = nullptr;
    QAction *CopySelectedMI = nullptr;
    QAction *CopyAllMI = nullptr;
    QAction *WordDeleteSelectedMI = nullptr;
    QAction *ClearAllMI = nullptr;

    QMenu *FilePopup = nullptr;
    QAction *SaveToTextFileMI = nullptr;
    QAction *LoadFromTextFileMI = nullptr;
    QAction *LoadDefaultsMI = nullptr;
    QAction *OpenWorkingMI = nullptr;
    QAction *OpenInstallMI = nullptr;
    QAction *ClearAll2MI = nullptr;

    const MessageGrid &grid() const;

    // Resets the grid to the empty list.
    void SetDataGrid();
    // Merges the default messages into the list (missing ones land at the end).
    void LoadDefaults();
    // Writes the whole list to the data file; shows an error and returns false when that fails.
    bool WriteDataFile();

signals:
    // Ok was pressed with this message in the text field.
    void messageChosen(const QString &message);

public slots:
    void AddWordBtnClick();
    // Enter in the text field: adds a new message, chooses one the list already holds.
    void WordEditReturnPressed();
    void OkBtnClick();
    void CloseBtnClick();
    // Rows count as in the data file: row 0 is the header, messages start at 1.
    void DataGridCellClick(int row);
    void DataGridDblClick(int row);
    void DataGridHeaderClick(int col);
    void FileBtnMouseUp();
    void CopySelectedMIClick();
    void CopyAllMIClick();
    void WordDeleteSelectedMIClick();
    void ClearAllMIClick();
    void ClearAll2MIClick();
    void LoadDefaultsMIClick();
    void OpenWorkingMIClick();
    void OpenInstallMIClick();
    void SaveToTextFileMIClick();
    void LoadFromTextFileMIClick();

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void FormCreate();
    void buildLayout();
    void buildMenus();
    void ReadDataFile();
    void startFromDefaults(const QString &reason);
    bool selectedRows(int *first, int *last) const;
    void updateTotal(int messages);
    void rememberWorkingFolder(const QString &fileName);

    const ProgramContext m_context;
    Desktop &m_desktop;
    WorkingFolder &m_workingFolder;
    MessageTableModel *m_model = nullptr;
    int m_sortColumn = -1;
    bool m_sortAscending = true;
};
