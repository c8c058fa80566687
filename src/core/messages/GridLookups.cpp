/*
 * Finds a grid column by its row-0 header and checks whether a text is already in that column,
 * through MessageGrid::holds().
 */
#include "core/messages/GridLookups.h"

#include "core/messages/MessageGrid.h"
#include "core/text/TextRules.h"

int GetColIndex(const MessageGrid &grid, const QString &name)
{
    const QString n = asciiLowered(controlTrimmed(name));
    for (int c = 0; c < grid.columnCount(); ++c) {
        if (controlTrimmed(asciiLowered(grid.cell(c, 0))) == n)
            return c;
    }
    return -1;
}

bool CheckNoDuplicate(const MessageGrid &grid, const QString &text, const QString &name)
{
    // An unknown header gives -1, which holds() reads as empty cells, so the check passes for any
    // non-empty text and fails for an empty one.
    return CheckNoDuplicateIndex(grid, text, GetColIndex(grid, name));
}

bool CheckNoDuplicateIndex(const MessageGrid &grid, const QString &text, int col)
{
    return !grid.holds(col, text);
}
