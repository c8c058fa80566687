#pragma once

#include <QFont>

// The program's text face at a pixel size. Every window takes its fonts from here, so the family is
// named and matched in one place.
QFont appFont(int pixelSize = 11, bool bold = false);
