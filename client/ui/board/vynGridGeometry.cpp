/*
 * Converts between grid points and pixels with one set of borders and one cell size, so that a
 * point's own pixel leads back to that point.
 */
#include "ui/board/vynGridGeometry.h"

#include <algorithm>

namespace {

constexpr int NO_LINE = -1;

/// The grid line that attracts a pixel at this distance from the first line.
int FindLine(int distance, int cell)
{
    const int reach = cell / 3;
    const int shifted = distance + reach;
    return shifted >= 0 && shifted % cell < 2 * reach ? shifted / cell : NO_LINE;
}

} // namespace

vynPosition vynGridGeometry::Turn(const vynPosition& position)
{
    return position.IsValid() ? vynPosition(LAST_COLUMN - position.x, LAST_ROW - position.y)
                              : vynPosition();
}

wxPoint vynGridGeometry::GetPoint(int column, int row) const
{
    return {borderX + column * cell, borderY + row * cell};
}

vynPosition vynGridGeometry::FindPosition(const wxPoint& pixel) const
{
    const vynPosition position(FindLine(pixel.x - borderX, cell),
                               FindLine(pixel.y - borderY, cell));
    return position.IsValid() ? position : vynPosition();
}

wxSize vynGridGeometry::GetExtent() const
{
    return {LAST_COLUMN * cell + 2 * borderX, LAST_ROW * cell + 2 * borderY};
}

void vynGridGeometry::FitInto(const wxSize& space)
{
    // Both divisions round down and the smaller result counts, so the extent never exceeds the
    // space in either direction. The borders keep their size.
    cell = std::min((space.x - 2 * borderX) / LAST_COLUMN, (space.y - 2 * borderY) / LAST_ROW);
}
