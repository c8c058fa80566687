/*
 * Puts a MessageGrid in a view. Grid row r + 1 becomes view row r, and row 0 becomes the
 * horizontal header. Every change is made here and reported to the view. Appending a single
 * message uses fine-grained signals, and bulk changes reset the model. Changes that can alter the
 * number of messages emit countChanged.
 */
#include "core/messages/MessageTableModel.h"

#include "core/messages/MessageLimits.h"

MessageTableModel::MessageTableModel(QObject *parent)
    : QAbstractTableModel(parent)
{}

int MessageTableModel::rowCount(const QModelIndex &parent) const
{
    // The header row is not shown, so an empty list shows its placeholder as one empty row.
    return parent.isValid() ? 0 : m_grid.rowCount() - 1;
}

int MessageTableModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_grid.columnCount();
}

QVariant MessageTableModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::ToolTipRole))
        return {};
    // Views and tooltips measure the whole text: a cell from an older file longer than any message
    // may be would stall them for seconds, so they see only its start.
    const QString text = m_grid.cell(index.column(), index.row() + 1);
    return text.size() > MessageLimits::MaxLength ? text.left(MessageLimits::MaxLength) : text;
}

QVariant MessageTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return {};
    if (orientation == Qt::Horizontal)
        return m_grid.cell(section, 0);
    // Rows are numbered from 1 in the vertical header.
    return section + 1;
}

Qt::ItemFlags MessageTableModel::flags(const QModelIndex &index) const
{
    // Cells change only through the dialog's commands.
    return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
}

template<typename F>
void MessageTableModel::changeAll(F &&change)
{
    beginResetModel();
    // countChanged is emitted only after endResetModel, so listeners see the new count with the
    // view already showing the change.
    change();
    endResetModel();
    emit countChanged(m_grid.messageCount());
}

void MessageTableModel::reset()
{
    changeAll([this] { m_grid.reset(); });
}

void MessageTableModel::replace(const MessageGrid &grid)
{
    changeAll([this, &grid] { m_grid = grid; });
}

void MessageTableModel::append(const QString &text)
{
    // An empty list fills its placeholder row, so no row is inserted and only that cell changes.
    if (m_grid.isEmpty()) {
        m_grid.append(text);
        const QModelIndex last = index(rowCount() - 1, 0);
        emit dataChanged(last, last);
    } else {
        // A non-empty list grows by one row at the end, so the insertion is announced around the
        // grid's append.
        beginInsertRows(QModelIndex(), rowCount(), rowCount());
        m_grid.append(text);
        endInsertRows();
    }
    emit countChanged(m_grid.messageCount());
}

int MessageTableModel::appendNew(const QStringList &texts, bool trim)
{
    int added = 0;
    // Several rows may be added at once, so the model is reset once rather than once per row.
    changeAll([&] { added = m_grid.appendNew(texts, trim); });
    return added;
}

void MessageTableModel::deleteMessages(int first, int last)
{
    changeAll([&] { m_grid.deleteMessages(first, last); });
}

void MessageTableModel::sortRows(int col, bool ascending)
{
    // Sorting keeps the same messages, so countChanged is not emitted.
    beginResetModel();
    m_grid.sortRows(col, ascending);
    endResetModel();
}
