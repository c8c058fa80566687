#pragma once

class QApplication;

// Fusion with a dark palette for every window of the program (`look`), and Verdana or its nearest
// installed relative as the text face (`textFace`). A start that measures what each costs leaves one out.
void applyDarkStyle(QApplication &app, bool look = true, bool textFace = true);
