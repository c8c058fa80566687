// Build-time tool: renders an SVG to a PNG. With SIZE it fills a square of that many pixels (the
// hicolor theme's bitmaps of the application icon); with WIDTHxHEIGHT it fits the picture into that
// box, keeping its proportions (the icons and pictures the program shows, which it reads as PNG).
// Usage: quorble_svg2png INPUT.svg SIZE|WIDTHxHEIGHT OUTPUT.png
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <cstdio>

int main(int argc, char *argv[])
{
    // Pictures with text need the font database, which needs a GUI application; a build has no screen.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    const QStringList box = args.size() == 4 ? args.at(2).split(QLatin1Char('x')) : QStringList();
    bool widthOk = false;
    bool heightOk = false;
    const int width = box.isEmpty() ? 0 : box.first().toInt(&widthOk);
    const int height = box.isEmpty() ? 0 : box.last().toInt(&heightOk);
    if (box.size() > 2 || !widthOk || !heightOk || width <= 0 || height <= 0 || width > 4096 || height > 4096) {
        std::fprintf(stderr, "usage: quorble_svg2png INPUT.svg SIZE|WIDTHxHEIGHT OUTPUT.png\n");
        return 2;
    }
    QSvgRenderer renderer(args.at(1));
    if (!renderer.isValid()) {
        std::fprintf(stderr, "quorble_svg2png: cannot read %s\n", qPrintable(args.at(1)));
        return 1;
    }
    QSize size(width, height);
    if (box.size() == 2)
        size = renderer.defaultSize().scaled(size, Qt::KeepAspectRatio);
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        renderer.render(&painter, QRectF(QPointF(0, 0), size));
    }
    const QString out = args.at(3);
    if (!QDir().mkpath(QFileInfo(out).absolutePath()) || !image.save(out, "PNG")) {
        std::fprintf(stderr, "quorble_svg2png: cannot write %s\n", qPrintable(out));
        return 1;
    }
    return 0;
}
