#pragma once

#include "core/common/Result.h"
#include "core/messages/MessageGrid.h"

#include <QByteArray>
#include <QString>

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

// Reads `bytes` into a new grid. Cells without a line keep a new grid's text; message rows without a
// message (column 0 empty) are dropped, their other cells with them. Fails with corruptFileError()
// when the file holds no line or its count line gives no columns or rows; `path` only names the
// file in that text.
Result<MessageGrid> decode(const QByteArray &bytes, const QString &path);

QString corruptFileError(const QString &path);

QString encodeCellText(const QString &text);
QString decodeCellText(const QString &text);

} // namespace DataFileCodec
