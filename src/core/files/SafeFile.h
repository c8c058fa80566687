#pragma once

#include "core/common/Result.h"

#include <QByteArray>
#include <QString>

#include <functional>

// Called after the bytes are written and before the rename that puts them in place: the moment
// another process could take the file's place. Tests use it to make that rename fail.
using BeforeReplace = std::function<void()>;

// Replaces a file atomically: the bytes go to a temporary file next to it, which is renamed over the
// old one only when everything was written. A crash or a full disk leaves the old file as it was.
// A failure's message names the file and the reason.
Result<void> writeFileAtomically(const QString &path, const QByteArray &bytes, const BeforeReplace &beforeReplace = {});

// Reads a whole file of at most `maxBytes`. Only a regular file is read: a FIFO, a device or a folder
// fails at once, with a message naming the file, instead of blocking or never ending. A missing file
// fails with Cause::NotFound, one over `maxBytes` with Cause::TooLarge.
Result<QByteArray> readWholeFile(const QString &path, qint64 maxBytes);
