#include "widgets/WindowPlacement.h"

#include <QWidget>

void centerOver(QWidget *window, const QWidget *anchor)
{
    if (!window || !window->isWindow() || !anchor)
        return;
    const QRect m = anchor->window()->frameGeometry();
    const QRect f = window->frameGeometry();
    window->move((m.width() / 2 - f.width() / 2) + m.left(), (m.height() / 2 - f.height() / 2) + m.top());
}
