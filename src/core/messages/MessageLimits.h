#pragma once

#include <QStringView>

class MessageGrid;

// What a saved message may be, and how many the list holds, so that every list the program writes
// is one the data-file reader accepts (DataFileCodec::MaxCells, DataFileCodec::MaxFileBytes).
namespace MessageLimits {

// A tab title shows about 30 characters; 500 is generous and keeps views and tooltips quick.
constexpr int MaxLength = 500;
// 60 000 messages of MaxLength write about 59 MiB, under the reader's 64 MiB.
constexpr int MaxMessages = 60000;

enum class Verdict { Ok, Empty, TooLong, NotText };

// Whether `text` may become a message: not empty, at most MaxLength UTF-16 units, and no C0 control
// other than TAB (NUL, line breaks, escapes and the like show as nothing or as boxes in a title).
Verdict check(QStringView text);

// How many messages a list with this grid's columns may hold: MaxMessages, fewer when extra
// columns from a data file would take the grid over DataFileCodec::MaxCells.
int capacity(const MessageGrid &grid);

} // namespace MessageLimits
