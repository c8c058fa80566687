#pragma once

#include <QString>

class MessageGrid;

// Look-ups over a grid whose row 0 holds the column headers. Columns and rows count from 0.

// The first column whose header matches `name` (trimmed, A to Z without case), or -1.
int GetColIndex(const MessageGrid &grid, const QString &name);
// True when no message row holds exactly `text` in the column headed `name`.
bool CheckNoDuplicate(const MessageGrid &grid, const QString &text, const QString &name);
// True when no message row holds exactly `text` in column `col`.
bool CheckNoDuplicateIndex(const MessageGrid &grid, const QString &text, int col);
