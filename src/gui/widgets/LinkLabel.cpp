/*
 * A label showing one link, built as rich text from the caption and address; keyboard and
 * accessibility presses reach press(), which emits the same linkActivated() a click gives, and a
 * focus frame is drawn while it has the focus.
 */
#include "gui/widgets/LinkLabel.h"

#include "gui/widgets/FocusRingStyle.h"

#include <QKeyEvent>

LinkLabel::LinkLabel(const QString &caption, const QString &address, QWidget *parent)
    : QLabel(parent)
    , m_caption(caption)
    , m_address(address)
{
    setTextFormat(Qt::RichText);
    setLinkColor(QColor(0x30, 0x50, 0xC0));
    // One Tab stop per label: the label's own keyboard links would need a second Tab first.
    setTextInteractionFlags(Qt::LinksAccessibleByMouse);
    setFocusPolicy(Qt::StrongFocus);
    // Off, so a click only emits linkActivated() with the address.
    setOpenExternalLinks(false);
    setAccessibleName(caption);
}

void LinkLabel::setLinkColor(const QColor &color)
{
    // Both are escaped, so "A & B" is shown as written and cannot break the markup.
    setText(QStringLiteral("<a href=\"%1\" style=\"color: %2;\">%3</a>")
                .arg(m_address.toHtmlEscaped(), color.name(), m_caption.toHtmlEscaped()));
}

void LinkLabel::keyPressEvent(QKeyEvent *event)
{
    const int key = event->key();
    // Enter covers the keypad key; any other key gets the label's normal handling.
    if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space) {
        press();
        event->accept();
        return;
    }
    QLabel::keyPressEvent(event);
}

void LinkLabel::press()
{
    emit linkActivated(m_address);
}

void LinkLabel::paintEvent(QPaintEvent *event)
{
    QLabel::paintEvent(event);
    // Keyboard users see which link Enter follows.
    if (hasFocus())
        drawFocusFrame(*this);
}
