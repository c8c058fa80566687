#include "widgets/AppFont.h"

QFont appFont(int pixelSize, bool bold)
{
    static const QString family = QStringLiteral("Verdana");
    QFont f(family);
    f.setPixelSize(pixelSize);
    f.setBold(bold);
    return f;
}
