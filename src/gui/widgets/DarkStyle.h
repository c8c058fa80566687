#pragma once

class QApplication;

// Fusion with a dark palette for every window of the program, and Verdana (or its nearest
// installed relative) as the text face.
void applyDarkStyle(QApplication &app);
