#pragma once

#include <QString>

class QUrl;

// The program's text routines. Positions count from 1 (0 means none), as their callers expect.

// Removes leading and trailing characters with codes up to 32.
QString Trim(const QString &s);
// Lowers only A to Z, so positions stay the same.
QString AsciiLower(const QString &s);

QString myReplace(const QString &s, const QString &oldPattern, const QString &newPattern);
int LastPos(const QString &SubStr, const QString &S);
QString deletesub(const QString &sub, const QString &s);
QString RemoveNewLines(const QString &s);
QString ForceExtension(const QString &fullname, const QString &ftype);
// Whether the part after the last "." of the trimmed name is `ext`, ignoring the case of A to Z.
bool CheckFileExtention(const QString &fname, const QString &ext);
// The warning for a file whose extension is not `ext`.
QString unrecognizedExtensionWarning(const QString &ext);

// The folder part of a path: everything up to and including its last "/".
QString FolderPart(const QString &path);

// Turns a path or an address into what the desktop opens: web and mail addresses stay addresses,
// everything else is a local file or folder.
QUrl ToOpenableUrl(const QString &item);
