#pragma once

#include "core/messages/MessageGrid.h"

#include <QAbstractTableModel>

// Shows a MessageGrid in a view: the grid's row 0 becomes the horizontal header, its message rows
// the view's rows. Every change goes through here so the view hears of it; bulk changes reset
// the model once, so the view redraws once.
class MessageTableModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    explicit MessageTableModel(QObject *parent = nullptr);

    const MessageGrid &grid() const { return m_grid; }
    // The messages by view row: row i holds message i. An empty list shows one empty row.
    bool isEmpty() const { return m_grid.isEmpty(); }
    int messageCount() const { return m_grid.messageCount(); }
    QString message(int row) const { return m_grid.message(row); }

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

    void reset();
    void replace(const MessageGrid &grid);
    void append(const QString &text);
    int appendNew(const QStringList &texts, bool trim);
    // Deletes the view rows first..last; a list of one row loses it whatever the range.
    void deleteMessages(int first, int last);
    void sortRows(int col, bool ascending);
    void setColumnWidth(int col, int width) { m_grid.setColumnWidth(col, width); }

signals:
    // The message count may have changed.
    void countChanged(int messages);

private:
    template<typename F>
    void changeAll(F &&change);

    MessageGrid m_grid;
};
