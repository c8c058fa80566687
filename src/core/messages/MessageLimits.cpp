/*
 * Judges whether a text may become a message, and how many messages fit the data file's cell limit
 * for the grid's current number of columns.
 */
#include "core/messages/MessageLimits.h"

#include "core/messages/DataFileCodec.h"
#include "core/messages/MessageGrid.h"

#include <algorithm>

namespace MessageLimits {

Verdict check(QStringView text)
{
    if (text.isEmpty())
        return Verdict::Empty;
    if (text.size() > MaxLength)
        return Verdict::TooLong;
    const bool control =
        std::any_of(text.begin(), text.end(), [](QChar c) { return c.unicode() < 0x20 && c != QLatin1Char('\t'); });
    return control ? Verdict::NotText : Verdict::Ok;
}

int capacity(const MessageGrid &grid)
{
    // Row 0 is the header; every other row is one message.
    const qint64 rows = DataFileCodec::MaxCells / std::max(grid.columnCount(), 1);
    // One row goes to the header, and the result is kept within 0 to MaxMessages.
    return int(std::clamp<qint64>(rows - 1, 0, MaxMessages));
}

} // namespace MessageLimits
