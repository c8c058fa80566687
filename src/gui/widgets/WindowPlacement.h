#pragma once

#include <QSize>

class QWidget;

// The smallest size a window may take: `wanted`, but never more than fits on a screen whose free
// area is `available`, with room left for the window frame and title bar.
QSize fittedMinimumSize(QSize wanted, QSize available);

// Moves a top-level `window` so that its frame is centred on `anchor`'s frame (halves round down).
// Does nothing for a child widget or without an anchor.
void centerOver(QWidget *window, const QWidget *anchor);

// Moves a top-level `window` as little as needed so that its frame lies on its screen's free area
// (its top-left corner first, where a window too large for it keeps its title and close button).
void keepOnScreen(QWidget *window);
