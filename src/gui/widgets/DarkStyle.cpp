#include "gui/widgets/DarkStyle.h"

#include "gui/widgets/FocusRingStyle.h"

#include <QApplication>
#include <QFont>
#include <QPalette>
#include <QStyleFactory>

namespace {

void applyDarkLook(QApplication &app)
{
    // A light tint of the accent, so the ring stands out on the dark window and on the accent itself.
    app.setStyle(new FocusRingStyle(QStyleFactory::create(QStringLiteral("Fusion")), QColor(0xB8, 0xC4, 0xFF)));
    QPalette p;
    const QColor window(0x2B, 0x2D, 0x31);
    const QColor base(0x1E, 0x1F, 0x22);
    const QColor text(0xE8, 0xE8, 0xE8);
    const QColor accent(0x65, 0x77, 0xCE);
    // Every text keeps a contrast of at least 4.5:1 (WCAG AA) on the window, on the fields and on the
    // lighter tab pane the style draws from the button colour (#4B4E52).
    p.setColor(QPalette::Window, window);
    p.setColor(QPalette::WindowText, text);
    p.setColor(QPalette::Base, base);
    p.setColor(QPalette::AlternateBase, window);
    p.setColor(QPalette::ToolTipBase, QColor(0x3A, 0x3D, 0x42));
    p.setColor(QPalette::ToolTipText, text);
    p.setColor(QPalette::PlaceholderText, QColor(0xC0, 0xC0, 0xC0));
    p.setColor(QPalette::Text, text);
    p.setColor(QPalette::Button, QColor(0x3A, 0x3D, 0x42));
    p.setColor(QPalette::ButtonText, text);
    p.setColor(QPalette::BrightText, Qt::white);
    p.setColor(QPalette::Link, QColor(0xB0, 0xBD, 0xFF));
    // A shade darker than the accent, so white text on a chosen row stays readable.
    p.setColor(QPalette::Highlight, QColor(0x5A, 0x6B, 0xC2));
    p.setColor(QPalette::HighlightedText, Qt::white);
    p.setColor(QPalette::Disabled, QPalette::Text, QColor(0x7A, 0x7A, 0x7A));
    p.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(0x7A, 0x7A, 0x7A));
    p.setColor(QPalette::Disabled, QPalette::WindowText, QColor(0x7A, 0x7A, 0x7A));
    app.setPalette(p);
}

void substituteTextFace()
{
    QFont::insertSubstitutions(
        QStringLiteral("Verdana"),
        {QStringLiteral("DejaVu Sans"), QStringLiteral("Bitstream Vera Sans"), QStringLiteral("Liberation Sans")});
}

} // namespace

void applyDarkStyle(QApplication &app, bool look, bool textFace)
{
    if (look)
        applyDarkLook(app);
    if (textFace)
        substituteTextFace();
}
