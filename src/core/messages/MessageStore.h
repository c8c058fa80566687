#pragma once

#include "core/common/Result.h"
#include "core/messages/MessageGrid.h"

#include <QString>

// The saved-messages data file: what the list starts from and how it is kept. A missing file is a
// first start (the defaults, to be written at once); a file that cannot be used is moved aside
// untouched, so the user's list is never overwritten, and the list starts from the defaults.
class MessageStore
{
public:
    struct LoadResult
    {
        MessageGrid list;
        // Why the file could not be used; empty when it was read or did not exist yet.
        QString error;
        // Where the unusable file went; empty when it could not be moved (or nothing was wrong).
        QString movedTo;
        // The list holds the default messages: a first start, or a file that could not be used.
        bool fromDefaults = false;
        // No file existed.
        bool firstStart = false;

        bool movedAside() const { return !movedTo.isEmpty(); }
        // The list belongs in the file now: the defaults of a first start, or in place of a file
        // that was moved aside. A file that could not be moved is left as it is.
        bool mustWrite() const { return firstStart || movedAside(); }
    };

    static LoadResult load(const QString &path);
    // Replaces the file with the whole list. A list the reader would refuse (over its cell or size
    // limit) is not written: it fails with tooLargeError().
    static Result<void> save(const QString &path, const MessageGrid &list);
    static QString tooLargeError(const QString &path);

    // A free name next to `path` for a file the program could not use: ".bad", then ".bad.2", ...
    static QString asideName(const QString &path);
};
