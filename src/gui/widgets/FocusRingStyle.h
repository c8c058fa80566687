#pragma once

#include <QColor>
#include <QProxyStyle>

// Draws a clear outline around the control that has the keyboard focus. The base style's own focus
// marks are a thin tint that disappears on a dark background; keyboard users must see where they are.
class FocusRingStyle : public QProxyStyle
{
    Q_OBJECT

public:
    FocusRingStyle(QStyle *base, QColor ring);

    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                       const QWidget *widget = nullptr) const override;
    void drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                     const QWidget *widget = nullptr) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex *option, QPainter *painter,
                            const QWidget *widget = nullptr) const override;

private:
    void drawRing(const QRect &rect, QPainter *painter) const;

    QColor m_ring;
};

// Paints the style's focus frame over `widget` (from its paintEvent), for a widget the style draws no
// focus mark for, such as a label that acts as a link.
void drawFocusFrame(QWidget &widget);
