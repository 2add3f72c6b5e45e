#pragma once

#include "core/game/vynTypes.h"

#include <wx/gdicmn.h>

/// Where the points of the grid lie on a board, in pixels. It speaks of display positions, which
/// count from the top left corner whichever way the board is turned.
struct vynGridGeometry
{
    static constexpr int LAST_COLUMN = vynBOARD_COLUMNS - 1;
    static constexpr int LAST_ROW = vynBOARD_ROWS - 1;

    int borderX = 40; ///< From the left edge to the first column.
    int borderY = 40;
    int cell = 56; ///< From one point to the next; at least 1.

    /// The same point seen from the other side of the board.
    static vynPosition Turn(const vynPosition& position);

    wxPoint GetPoint(int column, int row) const;

    /// The point within a third of a cell of the pixel; the invalid position when there is none.
    vynPosition FindPosition(const wxPoint& pixel) const;

    /// The grid with a border on every side.
    wxSize GetExtent() const;

    /// Takes the largest cell whose extent fits into the space.
    void FitInto(const wxSize& space);
};
