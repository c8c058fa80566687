#pragma once

#include <QString>

class QUrl;

// The program's text routines.

// `s` without leading and trailing characters with codes up to 32 (blanks and controls).
QString controlTrimmed(const QString &s);
// `s` with only A to Z lowered, so positions stay the same.
QString asciiLowered(const QString &s);

// `s` with every `oldPattern`, matched ignoring the case of A to Z, replaced by `newPattern`.
QString replacedIgnoringCase(const QString &s, const QString &oldPattern, const QString &newPattern);
// `s` with every `sub`, matched ignoring the case of A to Z, removed, leftmost first, so text that a
// removal joins into a new `sub` goes too.
QString removedIgnoringCase(const QString &s, const QString &sub);
// `s` without its line breaks (CR, LF, in any pairing), then controlTrimmed().
QString withoutLineBreaks(const QString &s);
// `fullname` with everything after the first "." of its file name replaced by `ftype`, or ".ftype" added.
QString withExtension(const QString &fullname, const QString &ftype);
// Whether the part after the last "." of the trimmed name is `ext`, ignoring the case of A to Z.
bool hasExtension(const QString &fname, const QString &ext);
// The warning for a file whose extension is not `ext`.
QString unrecognizedExtensionWarning(const QString &ext);

// The folder part of a path: everything up to and including its last "/".
QString folderPart(const QString &path);

// Turns a path or an address into what the desktop opens: web and mail addresses stay addresses,
// everything else is a local file or folder.
QUrl openableUrl(const QString &item);
