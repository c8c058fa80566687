#include "core/embed/EmbedTemplate.h"

#include <QFile>

namespace {

QString readTemplate(const QString &path)
{
    QFile file(path);
    // The templates are built in: a missing one is a broken build, not something a user can fix.
    if (!file.open(QIODevice::ReadOnly))
        qFatal("Template %s is missing from the program's resources", qPrintable(path));
    return QString::fromUtf8(file.readAll());
}

} // namespace

const QString &embedScriptTemplate()
{
    static const QString text = readTemplate(QStringLiteral(":/templates/embed.js"));
    return text;
}

const QString &visitorScriptTemplate()
{
    static const QString text = readTemplate(QStringLiteral(":/templates/visitor.js"));
    return text;
}

const QString &previewPageTemplate()
{
    static const QString text = readTemplate(QStringLiteral(":/templates/preview.html"));
    return text;
}
