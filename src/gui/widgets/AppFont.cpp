#include "gui/widgets/AppFont.h"

#include <QGuiApplication>
#include <QVariant>

// The program's font at a pixel size: the application's default font when kDefaultFontProperty is
// true, otherwise Verdana, also when there is no application object.
QFont appFont(int pixelSize, bool bold)
{
    static const QString family = QStringLiteral("Verdana");
    const QCoreApplication *app = QCoreApplication::instance();
    QFont f = app && app->property(kDefaultFontProperty).toBool() ? QGuiApplication::font() : QFont(family);
    f.setPixelSize(pixelSize);
    f.setBold(bold);
    return f;
}
