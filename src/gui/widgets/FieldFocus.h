#pragma once

class QWidget;

// Brings a field into view wherever it sits (the tab page holding it becomes current, a scroll area
// scrolls to it) and gives it the keyboard focus, so the user sees what a warning is about.
void revealField(QWidget *field);
