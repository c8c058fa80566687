#pragma once

#include <QByteArray>
#include <QString>

#include <functional>

// Called after the bytes are written and before the rename that puts them in place: the moment
// another process could take the file's place. Tests use it to make that rename fail.
using BeforeReplace = std::function<void()>;

// Replaces a file atomically: the bytes go to a temporary file next to it, which is renamed over the
// old one only when everything was written. A crash or a full disk leaves the old file as it was.
// On failure returns false and, when `error` is given, a text naming the file and the reason.
bool writeFileAtomically(const QString &path, const QByteArray &bytes, QString *error = nullptr,
                         const BeforeReplace &beforeReplace = {});

enum class ReadStatus { Ok, NotFound, TooBig, Failed };

// Reads a whole file of at most `maxBytes`. Only a regular file is read: a FIFO, a device or a folder
// gives Failed at once, with an error naming the file, instead of blocking or never ending.
ReadStatus readWholeFile(const QString &path, QByteArray *bytes, qint64 maxBytes, QString *error = nullptr);
