#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

// The saved-messages list as the grid holds it: row 0 is the header row, rows 1 to R - 1 hold one
// message each. R is never below 2; an empty list is R = 2 with an empty row 1 (a placeholder).
// Column 0 is the message column; the other columns only exist when a data file asks for them.
// cell() and rowCount() address the grid as the data file does; the message functions count the
// list from 0, as a view shows it.
class MessageGrid
{
public:
    static QString headerText(); // "Saved Titles"
    static constexpr int DefaultColumnWidth = 300;

    MessageGrid();

    // Back to the empty list: one column headed "Saved Titles", two rows, width 300.
    void reset();

    int columnCount() const { return int(m_cells.size()); }
    int rowCount() const { return int(m_cells.constFirst().size()); }
    QString cell(int col, int row) const;
    void setCell(int col, int row, const QString &text);
    // Grows or shrinks the grid (never below 2 rows); new cells are empty, the others keep their text.
    void setSize(int cols, int rows);
    int columnWidth(int col) const;
    void setColumnWidth(int col, int width);

    // The list as a view shows it, counted from 0: message i is in grid row i + 1.
    bool isEmpty() const { return cell(0, 1).isEmpty(); }
    int messageCount() const { return isEmpty() ? 0 : rowCount() - 1; }
    QString message(int i) const { return i >= 0 ? cell(0, i + 1) : QString(); }
    QStringList messages() const;

    // True when some message row holds exactly `text` in column `col` (case and blanks count).
    bool holds(int col, const QString &text) const;

    // The append rule: a non-empty list first grows by one row; the text goes into the last row.
    void append(const QString &text);
    // Appends every text the list does not hold yet, in order, skipping empty ones. With
    // `trim` the texts are trimmed first (Load defaults); without, they are taken as read (import).
    // Returns how many were appended.
    int appendNew(const QStringList &texts, bool trim);

    // Deletes messages first..last (clamped to the list). A one-message list loses its message
    // whatever the range; deleting every message leaves the empty list.
    void deleteMessages(int first, int last);

    // Removes the message rows whose message (column 0) is empty, keeping the others in order, so
    // that the list holds no gaps. An all-empty list becomes the empty list's placeholder.
    void dropEmptyMessageRows();

    // Sorts the message rows by column `col`, ignoring case; empty cells go last in both orders.
    void sortRows(int col, bool ascending);

    // The non-empty texts of messages first..last (clamped to the list), each followed by CR LF.
    QString joinedMessages(int first, int last) const;
    // The trimmed, non-empty texts of all message rows, for a text file.
    QStringList exportLines() const;

private:
    void countIn(const QString &text) { ++m_firstColumn[text]; }
    void countOut(const QString &text);
    void recount();

    QList<QStringList> m_cells; // m_cells[c][r]: one list per column keeps long lists lean
    QList<int> m_widths;
    // How often each text occurs in column 0 of the message rows: duplicate checks stay O(1)
    // when thousands of lines are imported.
    QHash<QString, int> m_firstColumn;
};
