#pragma once

class QApplication;

// Fusion with a dark palette for every window of the program, and Verdana (or its nearest
// installed relative) as the text face.
void applyDarkStyle(QApplication &app);

#ifdef QUORBLE_BENCH_SWITCHES
// Benchmark builds only: either half alone, to measure what each costs at start-up. `look` is the
// style and palette, `textFace` Verdana's installed relatives.
void applyDarkStyle(QApplication &app, bool look, bool textFace);
#endif
