#pragma once

#include <QString>
#include <QStringList>

class Desktop;

// The file dialogs of the text-file commands: the main window's "Save to txt file" and the Saved
// Messages export and import. All of them offer text files first, then all files.
namespace TextFileDialogs {

QStringList filters();

// Asks where to save, starting in `directory` with `suggestedName`, and forces the ".txt" extension.
// The dialog asks about replacing the name as chosen; when forcing the extension turns it into
// another existing file, that replacement is asked about too. Empty when the user backs out.
QString chooseSaveName(Desktop &desktop, const QString &directory, const QString &suggestedName);

// Asks for a file to read, starting in `directory`; empty when cancelled.
QString chooseOpenName(Desktop &desktop, const QString &directory);

} // namespace TextFileDialogs
