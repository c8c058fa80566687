/*
 * A proxy style that draws each control as the base style does, then a 2-pixel rounded ring in
 * m_ring over the focused ones: line edits, push buttons, tabs, tool buttons and list boxes.
 * PE_FrameFocusRect is replaced by the ring, so drawFocusFrame() gives the same ring to a widget
 * the style draws no focus mark for.
 */
#include "gui/widgets/FocusRingStyle.h"

#include <QPainter>
#include <QStyleOption>
#include <QWidget>

FocusRingStyle::FocusRingStyle(QStyle *base, QColor ring)
    : QProxyStyle(base)
    , m_ring(ring)
{}

void FocusRingStyle::drawRing(const QRect &rect, QPainter *painter) const
{
    // Saved and restored so the pen, brush and antialiasing do not carry into what the base style
    // draws next.
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(QPen(m_ring, 2));
    painter->setBrush(Qt::NoBrush);
    // Inset by one pixel so the 2-pixel pen, centred on the outline, stays inside the rect: a
    // 100×30 rect at (0,0) is outlined from (1,1), 98×28.
    painter->drawRoundedRect(QRectF(rect).adjusted(1, 1, -1, -1), 3, 3);
    painter->restore();
}

void FocusRingStyle::drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                                   const QWidget *widget) const
{
    // Check boxes and tabs mark their focus with this frame.
    if (element == PE_FrameFocusRect) {
        // The base style's frame is not drawn at all; the ring takes its place.
        drawRing(option->rect, painter);
        return;
    }
    QProxyStyle::drawPrimitive(element, option, painter, widget);
    // The ring goes after the field's own frame so it lies on top of it.
    if (element == PE_FrameLineEdit && (option->state & State_HasFocus))
        drawRing(option->rect, painter);
}

void FocusRingStyle::drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                                 const QWidget *widget) const
{
    QProxyStyle::drawControl(element, option, painter, widget);
    // A tab bar marks its current tab as focused while the bar has the focus.
    if ((element == CE_PushButton || element == CE_TabBarTab) && (option->state & State_HasFocus))
        drawRing(option->rect, painter);
}

void FocusRingStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex *option, QPainter *painter,
                                        const QWidget *widget) const
{
    QProxyStyle::drawComplexControl(control, option, painter, widget);
    if ((control == CC_ToolButton || control == CC_ComboBox) && (option->state & State_HasFocus))
        drawRing(option->rect, painter);
}

void drawFocusFrame(QWidget &widget)
{
    QPainter painter(&widget);
    QStyleOptionFocusRect option;
    option.initFrom(&widget);
    // The widget's background colour, for base styles that draw the focus frame against it.
    option.backgroundColor = widget.palette().color(widget.backgroundRole());
    widget.style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, &widget);
}
