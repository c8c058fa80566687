#pragma once

class QWidget;

// Moves a top-level `window` so that its frame is centred on `anchor`'s frame (halves round down).
// Does nothing for a child widget or without an anchor.
void centerOver(QWidget *window, const QWidget *anchor);
