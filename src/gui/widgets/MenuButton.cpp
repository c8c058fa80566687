#include "gui/widgets/MenuButton.h"

#include <QMenu>
#include <QMouseEvent>

MenuButton::MenuButton(const QString &text, QWidget *parent)
    : QPushButton(text, parent)
{
    connect(this, &QPushButton::clicked, this, [this] {
        showPopup();
        if (m_menu && !m_menu->actions().isEmpty())
            m_menu->setActiveAction(m_menu->actions().constFirst());
    });
}

void MenuButton::showPopup()
{
    if (m_menu)
        m_menu->popup(mapToGlobal(QPoint(0, height())));
}

void MenuButton::mousePressEvent(QMouseEvent *event)
{
    // A button only takes left presses; taking the others too brings their release back here.
    if (event->button() != Qt::LeftButton) {
        event->accept();
        return;
    }
    QPushButton::mousePressEvent(event);
}

void MenuButton::mouseReleaseEvent(QMouseEvent *event)
{
    // The release opens the menu before it could become a click.
    if (rect().contains(event->position().toPoint())) {
        setDown(false);
        event->accept();
        showPopup();
        return;
    }
    QPushButton::mouseReleaseEvent(event);
}
