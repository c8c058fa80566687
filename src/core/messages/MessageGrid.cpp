/*
 * Keeps the saved-messages grid column by column, with row 0 as the header and message i in row i
 * + 1. It also keeps a count of each column-0 message text in m_firstColumn, so duplicate checks
 * need no scan. setCell, setSize and deleteMessages adjust that count row by row through countIn
 * and countOut. reset and dropEmptyMessageRows rebuild whole columns and then call recount.
 * sortRows only reorders rows, so it leaves the count as it is.
 */
#include "core/messages/MessageGrid.h"

#include "core/text/TextRules.h"

#include <algorithm>
#include <numeric>

QString MessageGrid::headerText()
{
    return QStringLiteral("Saved Titles");
}

MessageGrid::MessageGrid()
{
    reset();
}

void MessageGrid::reset()
{
    // The empty placeholder row is counted as well, so holds(0, "") is true for an empty list.
    m_cells = {QStringList{headerText(), QString()}};
    m_widths = {DefaultColumnWidth};
    recount();
}

QString MessageGrid::cell(int col, int row) const
{
    if (col < 0 || col >= columnCount() || row < 0 || row >= rowCount())
        return {};
    return m_cells.at(col).at(row);
}

void MessageGrid::setCell(int col, int row, const QString &text)
{
    if (col < 0 || col >= columnCount() || row < 0 || row >= rowCount())
        return;
    QString &c = m_cells[col][row];
    // Only column-0 message cells are counted. The header and the other columns stay out of the
    // hash that holds(0, ...) reads.
    if (col == 0 && row > 0) {
        countOut(c);
        countIn(text);
    }
    c = text;
}

void MessageGrid::setSize(int cols, int rows)
{
    cols = std::max(cols, 1);
    // Row 0 is the header and row 1 the placeholder of an empty list: a grid never has fewer rows.
    rows = std::max(rows, 2);
    const int oldRows = rowCount();
    // Rows being cut off leave the count before resize drops them. New rows are counted as the
    // empty strings resize puts in them.
    for (int r = rows; r < oldRows; ++r)
        countOut(m_cells.constFirst().at(r));
    for (int r = oldRows; r < rows; ++r)
        countIn(QString());
    m_cells.resize(cols);
    // New columns get the default width of 300.
    m_widths.resize(cols, DefaultColumnWidth);
    for (QStringList &column : m_cells)
        column.resize(rows);
}

int MessageGrid::columnWidth(int col) const
{
    return col >= 0 && col < columnCount() ? m_widths.at(col) : 0;
}

void MessageGrid::setColumnWidth(int col, int width)
{
    if (col >= 0 && col < columnCount())
        m_widths[col] = width;
}

bool MessageGrid::holds(int col, const QString &text) const
{
    if (col == 0)
        return m_firstColumn.value(text) > 0;
    if (col < 0 || col >= columnCount())
        return text.isEmpty(); // a missing column reads as empty cells
    const QStringList &column = m_cells.at(col);
    // The search starts at begin() + 1 so the header is never matched.
    return std::find(column.cbegin() + 1, column.cend(), text) != column.cend();
}

QStringList MessageGrid::messages() const
{
    // For the empty list messageCount() is 0, so the placeholder row is not returned.
    return m_cells.constFirst().mid(1, messageCount());
}

void MessageGrid::append(const QString &text)
{
    // Example: an empty list (R = 2) takes the text in row 1 and stays at R = 2. A list with R = 3
    // grows to 4 and takes the text in row 3.
    if (!isEmpty())
        setSize(columnCount(), rowCount() + 1);
    setCell(0, rowCount() - 1, text);
}

int MessageGrid::appendNew(const QStringList &texts, bool trim)
{
    int added = 0;
    for (const QString &candidate : texts) {
        const QString t = trim ? controlTrimmed(candidate) : candidate;
        // Texts appended earlier in this same call are counted by then, so a repeat within `texts`
        // is skipped too.
        if (t.isEmpty() || holds(0, t))
            continue;
        append(t);
        ++added;
    }
    return added;
}

void MessageGrid::deleteMessages(int first, int last)
{
    if (rowCount() == 2) {
        reset();
        return;
    }
    first = std::max(first, 0);
    // Example: with R = 5 (4 messages), the range 2..9 becomes 2..3, and grid rows 3 and 4 are
    // removed.
    last = std::min(last, rowCount() - 2);
    if (first > last)
        return;
    // Message i is grid row i + 1.
    for (int r = first + 1; r <= last + 1; ++r)
        countOut(m_cells.constFirst().at(r));
    for (QStringList &column : m_cells)
        column.remove(first + 1, last - first + 1);
    // Deleting every message leaves only the header, so the placeholder is restored.
    if (rowCount() == 1)
        reset();
}

void MessageGrid::dropEmptyMessageRows()
{
    const QStringList &messages = m_cells.constFirst();
    QList<int> kept;
    for (int r = 1; r < messages.size(); ++r) {
        if (!messages.at(r).isEmpty())
            kept.append(r);
    }
    if (kept.size() == messages.size() - 1)
        return;
    for (QStringList &column : m_cells) {
        QStringList compact;
        compact.reserve(std::max(qsizetype(kept.size()) + 1, qsizetype(2)));
        compact.append(column.at(0));
        for (int r : kept)
            compact.append(column.at(r));
        if (compact.size() < 2)
            compact.append(QString());
        column = std::move(compact);
    }
    // The count is rebuilt because the removed empty strings must leave the hash.
    recount();
}

void MessageGrid::sortRows(int col, bool ascending)
{
    // With fewer than 3 rows there is at most one message, so there is nothing to order.
    if (col < 0 || col >= columnCount() || rowCount() < 3)
        return;
    const QStringList &key = m_cells.at(col);
    QList<int> order(rowCount() - 1);
    // The permutation holds the grid row numbers 1..R-1.
    std::iota(order.begin(), order.end(), 1);
    std::stable_sort(order.begin(), order.end(), [&key, ascending](int a, int b) {
        const QString &x = key.at(a);
        const QString &y = key.at(b);
        // Non-empty sorts before empty in both directions. Example: "b" against "" gives true, and
        // "" against "" gives false, so stable_sort keeps the order of empty rows.
        if (x.isEmpty() || y.isEmpty())
            return !x.isEmpty() && y.isEmpty();
        const int c = QString::compare(x, y, Qt::CaseInsensitive);
        return ascending ? c < 0 : c > 0;
    });
    // Every column follows the same permutation, so each row's cells stay together and the header
    // stays first.
    for (QStringList &column : m_cells) {
        QStringList sorted;
        sorted.reserve(column.size());
        sorted.append(column.at(0));
        for (int r : order)
            sorted.append(column.at(r));
        column = std::move(sorted);
    }
}

QString MessageGrid::joinedMessages(int first, int last) const
{
    QString s;
    first = std::max(first, 0);
    // Clamped to the last message row. Empty cells, such as the placeholder, add nothing.
    last = std::min(last, rowCount() - 2);
    for (int i = first; i <= last; ++i) {
        const QString &t = m_cells.constFirst().at(i + 1);
        if (!t.isEmpty())
            s += t + QStringLiteral("\r\n");
    }
    return s;
}

QStringList MessageGrid::exportLines() const
{
    QStringList lines;
    lines.reserve(rowCount());
    for (int r = 1; r < rowCount(); ++r) {
        const QString t = controlTrimmed(m_cells.constFirst().at(r));
        if (!t.isEmpty())
            lines.append(t);
    }
    return lines;
}

void MessageGrid::countOut(const QString &text)
{
    const auto it = m_firstColumn.find(text);
    // When a count drops to zero its entry is erased, so holds() turns false. A text that was
    // never counted is ignored.
    if (it != m_firstColumn.end() && --it.value() <= 0)
        m_firstColumn.erase(it);
}

void MessageGrid::recount()
{
    m_firstColumn.clear();
    const QStringList &column = m_cells.constFirst();
    for (int r = 1; r < column.size(); ++r)
        countIn(column.at(r));
}
