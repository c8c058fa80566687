#include "gui/desktop/TextFileDialogs.h"

#include "core/text/TextRules.h"
#include "gui/desktop/Desktop.h"

#include <QFileInfo>

namespace TextFileDialogs {

QStringList filters()
{
    return {QStringLiteral("Text Files (*.txt *.TXT)"), QStringLiteral("All Files (*)")};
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
    if (name != chosen && QFileInfo::exists(name) &&
        !desktop.confirm(QStringLiteral("The file \"%1\" already exists. Do you want to replace it?").arg(name)))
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
