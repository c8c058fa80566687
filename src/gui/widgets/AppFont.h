#pragma once

#include <QFont>

// The program's text face at a pixel size. Every window takes its fonts from here, so the family is
// named and matched in one place.
QFont appFont(int pixelSize = 11, bool bold = false);

// When the application object carries this property (true), appFont() gives the application's
// default font at the size asked for, so no Verdana match is ever looked up: a start that leaves the
// font match out sets it.
inline constexpr char kDefaultFontProperty[] = "quorbleDefaultFont";
