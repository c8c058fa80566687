#pragma once

#include <QString>

class QObject;

// Shared routines of every window: message boxes, shell and clipboard hand-offs, centring and the
// text routines. Positions count from 1 (0 means none), as the routines' callers expect.

void ShowWarningMessage(const QString &s);
bool ConfirmMessage(const QString &m);
void ShowErrorMessage(const QString &s);
void CopyToClip(const QString &s);
void ShellOpen(const QString &FileName);
void ShowWebpage(const QString &curl);
void ShowFormCenter(QObject *Sender); // defined with the widgets

// Removes leading and trailing characters with codes up to 32.
QString Trim(const QString &s);
// Lowers only A to Z, so positions stay the same.
QString AsciiLower(const QString &s);

QString myReplace(const QString &s, const QString &oldPattern, const QString &newPattern);
int LastPos(const QString &SubStr, const QString &S);
QString deletesub(const QString &sub, const QString &s);
QString RemoveNewLines(const QString &s);
QString ForceExtension(const QString &fullname, const QString &ftype);
bool CheckFileExtention(const QString &fname, const QString &ext);

// The folder part of a path: everything up to and including its last "\", "/" or ":".
QString FolderPart(const QString &path);

// Turns a path or an address into what the desktop opens: web and mail addresses stay addresses,
// everything else is a local file or folder.
class QUrl;
QUrl ToOpenableUrl(const QString &item);

#include "online/FernwickConnect.h"
