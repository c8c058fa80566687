#pragma once

#include <QByteArray>
#include <QString>

class MessageGrid;

// The saved-messages data file: UTF-16 LE with byte-order mark, CR LF after every line; a count
// line "columns,rows", one width line "cw column,width" per column, then "column,row,text" for
// every non-empty cell, header row included. Texts with a line break are stored with CR as U+0009,
// LF as U+0008 and NUL as U+0001, so each cell stays on one line.
namespace DataFileCodec {

// Files larger than this are refused rather than read into memory.
constexpr qint64 MaxFileBytes = 64LL * 1024 * 1024;
// Grids larger than this are taken for a corrupt count line, not a list anyone saved.
constexpr qint64 MaxCells = 1000000;

QByteArray encode(const MessageGrid &grid);

// Reads `bytes` into `grid`, which the caller has just reset. Cells without a line keep their text;
// message rows without a message (column 0 empty) are dropped, their other cells with them.
// Returns false with `error` set when the file holds no line or its count line gives no columns
// or rows; `path` only names the file in that text.
bool decode(const QByteArray &bytes, const QString &path, MessageGrid *grid, QString *error);

QString corruptFileError(const QString &path);

QString encodeCellText(const QString &text);
QString decodeCellText(const QString &text);

} // namespace DataFileCodec
