#include "widgets/LinkLabel.h"

#include <QKeyEvent>

LinkLabel::LinkLabel(const QString &caption, const QString &address, QWidget *parent)
    : QLabel(parent)
    , m_address(address)
{
    setTextFormat(Qt::RichText);
    setText(QStringLiteral("<a href=\"%1\" style=\"color: #3050C0;\">%2</a>")
                .arg(address.toHtmlEscaped(), caption.toHtmlEscaped()));
    // One Tab stop per label: the label's own keyboard links would need a second Tab first.
    setTextInteractionFlags(Qt::LinksAccessibleByMouse);
    setFocusPolicy(Qt::StrongFocus);
    setOpenExternalLinks(false);
    setAccessibleName(caption);
}

void LinkLabel::keyPressEvent(QKeyEvent *event)
{
    const int key = event->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space) {
        emit linkActivated(m_address);
        event->accept();
        return;
    }
    QLabel::keyPressEvent(event);
}
