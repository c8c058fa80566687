/*
 * Sorts the lines of an imported file into new messages and refused ones, counting each kind, in a
 * single pass that does not change the list.
 */
#include "core/messages/SiftedLines.h"

#include "core/messages/MessageGrid.h"
#include "core/messages/MessageLimits.h"

#include <QSet>

#include <algorithm>

SiftedLines SiftedLines::sift(const QStringList &lines, const MessageGrid &list, const std::atomic_bool *cancel)
{
    SiftedLines out;
    // Room is the capacity left in the list, never below zero.
    const int room = std::max(0, MessageLimits::capacity(list) - list.messageCount());
    QSet<QString> seen;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (cancel && (i & 0xFFF) == 0 && cancel->load(std::memory_order_relaxed)) {
            out.cancelled = true;
            return out;
        }
        const QString &line = lines.at(i);
        switch (MessageLimits::check(line)) {
        case MessageLimits::Verdict::Empty:
            continue;
        case MessageLimits::Verdict::TooLong:
            ++out.tooLong;
            continue;
        case MessageLimits::Verdict::NotText:
            ++out.notText;
            continue;
        case MessageLimits::Verdict::Ok:
            break;
        }
        // The list itself is not updated here, so `seen` is what catches repeats within the file.
        if (list.holds(0, line) || seen.contains(line))
            continue;
        // A line past the room is still marked seen, so its repeats are not counted again.
        seen.insert(line);
        if (out.accepted.size() < room)
            out.accepted.append(line);
        else
            ++out.overCapacity;
    }
    return out;
}
