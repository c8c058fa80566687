/*
 * Reads bundled images as PNG only, with format detection off, and builds icons from the image
 * plus, on high-density screens, the "@2x" file beside it.
 */
#include "gui/widgets/BundledIcon.h"

#include <QGuiApplication>
#include <QImageReader>

QPixmap bundledPixmap(const QString &path)
{
    QImageReader reader(path, "png");
    reader.setAutoDetectImageFormat(false);
    return QPixmap::fromImage(reader.read());
}

QIcon bundledIcon(const QString &path)
{
    QIcon icon;
    const QPixmap normal = bundledPixmap(path);
    if (!normal.isNull())
        icon.addPixmap(normal);
    if (qApp && qApp->devicePixelRatio() > 1.0) {
        QString doubled = path;
        doubled.insert(doubled.lastIndexOf(QLatin1Char('.')), QLatin1String("@2x"));
        const QPixmap sharp = bundledPixmap(doubled);
        if (!sharp.isNull())
            icon.addPixmap(sharp);
    }
    return icon;
}
