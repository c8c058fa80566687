#include "gui/online/WholeLabelLink.h"

#include "gui/widgets/FocusRingStyle.h"

#include <QKeyEvent>
#include <QMouseEvent>

WholeLabelLink::WholeLabelLink(const QString &caption, QWidget *parent)
    : QLabel(parent)
    , m_caption(caption)
{
    setTextFormat(Qt::RichText);
    setText(QStringLiteral("<a href=\"#\">%1</a>").arg(caption.toHtmlEscaped()));
    // The whole label is the link, so its own click (not the anchor's) leads the way.
    setTextInteractionFlags(Qt::NoTextInteraction);
    setCursor(Qt::PointingHandCursor);
    // Reachable with Tab and taken with Enter or Space, as a link should be.
    setFocusPolicy(Qt::StrongFocus);
    setAccessibleName(caption);
}

void WholeLabelLink::mousePressEvent(QMouseEvent *event)
{
    // Taken here, so the release that completes the click comes back to this label.
    event->setAccepted(event->button() == Qt::LeftButton);
}

void WholeLabelLink::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
        event->accept();
        press();
        return;
    }
    QLabel::mouseReleaseEvent(event);
}

void WholeLabelLink::keyPressEvent(QKeyEvent *event)
{
    const int key = event->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space) {
        event->accept();
        press();
        return;
    }
    QLabel::keyPressEvent(event);
}

void WholeLabelLink::press()
{
    emit activated();
}

void WholeLabelLink::setLinkColor(const QColor &color)
{
    setText(QStringLiteral("<a href=\"#\" style=\"color: %1;\">%2</a>").arg(color.name(), m_caption.toHtmlEscaped()));
}

void WholeLabelLink::paintEvent(QPaintEvent *event)
{
    QLabel::paintEvent(event);
    // Keyboard users see which link Enter follows.
    if (hasFocus())
        drawFocusFrame(*this);
}
