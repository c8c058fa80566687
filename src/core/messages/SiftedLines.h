#pragma once

#include <QStringList>

#include <atomic>

class MessageGrid;

// The lines of an imported text file sorted into the new messages a list takes and the ones it
// refuses, with how many of each kind. Pure, so it can run on a worker thread over a copy of the list.
struct SiftedLines
{
    QStringList accepted; // new to the list and to each other, in file order, within the capacity
    int tooLong = 0;      // over MessageLimits::MaxLength
    int notText = 0;      // holding NUL or another control a title cannot show
    int overCapacity = 0; // new, acceptable, but past what the list may hold
    bool cancelled = false;

    // Empty lines and lines the list (or an earlier line) already holds are skipped without a count,
    // as an import always did. `cancel` is polled between lines.
    static SiftedLines sift(const QStringList &lines, const MessageGrid &list,
                            const std::atomic_bool *cancel = nullptr);
};
