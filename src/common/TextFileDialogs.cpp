/*
 * Asks the installed desktop for a text file name to save or open, offering a text filter and an
 * all-files filter. A chosen save name is forced to end in ".txt".
 */
#include "TextFileDialogs.h"

#include "Desktop.h"
#include "header.h"

#include <QFileInfo>

namespace TextFileDialogs {

QStringList filters()
{
    return {QStringLiteral("Text Files (*.txt *.TXT)"), QStringLiteral("All Files (*)")};
}

QString chooseSaveName(const QString &directory, const QString &suggestedName)
{
    FileDialogRequest request;
    request.directory = directory;
    request.fileName = suggestedName;
    request.filters = filters();
    const QString chosen = Desktop::current().saveFileName(request);
    if (chosen.isEmpty())
        return {};
    const QString name = ForceExtension(chosen, QStringLiteral("txt"));
    // Asks about replacing only when forcing the extension changed the chosen name and that new
    // name exists; declining returns an empty name, just as cancelling does.
    if (name != chosen && QFileInfo::exists(name)
        && !ConfirmMessage(QStringLiteral("The file \"%1\" already exists. Do you want to replace it?").arg(name)))
        return {};
    return name;
}

QString chooseOpenName(const QString &directory)
{
    FileDialogRequest request;
    request.directory = directory;
    request.filters = filters();
    return Desktop::current().openFileName(request);
}

} // namespace TextFileDialogs
