#include "widgets/AppFont.h"

#ifdef QUORBLE_BENCH_SWITCHES
#include <QGuiApplication>
#include <QVariant>
#endif

QFont appFont(int pixelSize, bool bold)
{
    static const QString family = QStringLiteral("Verdana");
#ifdef QUORBLE_BENCH_SWITCHES
    const QCoreApplication *app = QCoreApplication::instance();
    QFont f = app && app->property(kBenchDefaultFontProperty).toBool() ? QGuiApplication::font() : QFont(family);
#else
    QFont f(family);
#endif
    f.setPixelSize(pixelSize);
    f.setBold(bold);
    return f;
}
