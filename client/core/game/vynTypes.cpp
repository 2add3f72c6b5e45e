/*
 * Tells how a point lies to a side's back rank and writes moves as text.
 */
#include "core/game/vynTypes.h"

namespace {

constexpr int PALACE_FIRST_COLUMN = 3;
constexpr int PALACE_LAST_COLUMN = 5;
constexpr int PALACE_ROWS = 3;
constexpr int COUNTRY_ROWS = 5;

bool IsNearBackRank(const vynPosition& position, vynColor color, int rows)
{
    // Counted from the side's own back rank: for Red, row 7 is at distance 2, inside the palace,
    // and row 6 at distance 3, outside.
    const int distance = color == vynCOLOR_BLACK ? position.y : vynBOARD_ROWS - 1 - position.y;
    return distance >= 0 && distance < rows;
}

} // namespace

bool vynPosition::IsInsidePalace(vynColor color) const
{
    return x >= PALACE_FIRST_COLUMN && x <= PALACE_LAST_COLUMN &&
           IsNearBackRank(*this, color, PALACE_ROWS);
}

bool vynPosition::IsInsideCountry(vynColor color) const
{
    // Looks at the row only.
    return IsNearBackRank(*this, color, COUNTRY_ROWS);
}

wxString vynMove::ToString() const
{
    return wxString::Format("%d%d%d%d", piece.position.x, piece.position.y, newPosition.x,
                            newPosition.y);
}
