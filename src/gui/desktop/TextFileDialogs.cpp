/*
 * Fills a FileDialogRequest with the text-file filters and hands it to the Desktop, which shows
 * the dialog. Saving then forces the .txt extension, and asks about replacing only when that
 * change lands the name on another existing file.
 */
#include "gui/desktop/TextFileDialogs.h"

#include "core/text/TextRules.h"
#include "gui/desktop/Desktop.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace TextFileDialogs {

QStringList filters()
{
    // The first filter is the one the dialog selects at the start.
    return {QCoreApplication::translate("TextFileDialogs", "Text Files (*.txt *.TXT)"),
            QCoreApplication::translate("TextFileDialogs", "All Files (*)")};
}

QString chooseSaveName(Desktop &desktop, const QString &directory, const QString &suggestedName)
{
    FileDialogRequest request;
    request.directory = directory;
    request.fileName = suggestedName;
    request.filters = filters();
    const QString chosen = desktop.saveFileName(request);
    if (chosen.isEmpty())
        return {};
    QString name = withExtension(chosen, QStringLiteral("txt"));
    // For example, choosing "notes" becomes "notes.txt". If that file exists, the dialog never
    // asked about it, so confirm does now. Choosing "notes.txt" leaves name equal to chosen, and
    // no second question is asked.
    if (name != chosen && QFileInfo::exists(name) &&
        !desktop.confirm(
            QCoreApplication::translate("TextFileDialogs", "The file \"%1\" already exists. Do you want to replace it?")
                .arg(name)))
        return {};
    return name;
}

QString chooseOpenName(Desktop &desktop, const QString &directory)
{
    FileDialogRequest request;
    request.directory = directory;
    request.filters = filters();
    return desktop.openFileName(request);
}

} // namespace TextFileDialogs
