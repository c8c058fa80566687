/*
 * Helpers that size and place top-level windows using the frame geometry, which includes the title
 * bar and borders.
 */
#include "gui/widgets/WindowPlacement.h"

#include <QScreen>
#include <QWidget>

#include <algorithm>

QSize fittedMinimumSize(QSize wanted, QSize available)
{
    // The frame is only known once the window is shown; this covers common title bars and borders.
    const QSize frame(16, 48);
    if (!available.isValid())
        return wanted;
    // Wanted 1200×900 with 1280×800 available gives 1200×752; an invalid available size leaves the
    // wanted size as it is, and the result is never below 1×1.
    return wanted.boundedTo((available - frame).expandedTo(QSize(1, 1)));
}

void centerOver(QWidget *window, const QWidget *anchor)
{
    if (!window || !window->isWindow() || !anchor)
        return;
    const QRect m = anchor->window()->frameGeometry();
    const QRect f = window->frameGeometry();
    // Centred on the anchor's top-level window, not on the anchor widget itself.
    window->move((m.width() / 2 - f.width() / 2) + m.left(), (m.height() / 2 - f.height() / 2) + m.top());
}

void keepOnScreen(QWidget *window)
{
    if (!window || !window->isWindow() || !window->screen())
        return;
    const QRect free = window->screen()->availableGeometry();
    const QRect f = window->frameGeometry();
    // Pulled back inside the free area; a window wider than that area keeps its left edge at the
    // area's left.
    const int x = std::max(free.left(), std::min(f.left(), free.right() + 1 - f.width()));
    const int y = std::max(free.top(), std::min(f.top(), free.bottom() + 1 - f.height()));
    // move() places the window without its frame, so the position is shifted by the same distance
    // the frame has to move.
    window->move(window->pos() + QPoint(x, y) - f.topLeft());
}
