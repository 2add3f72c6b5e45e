/*
 * Paints what the kinds of background share: the grey area beneath the board, and the words that
 * go over the pieces once the game has ended.
 */
#include "ui/board/vynCoreBackground.h"

#include <wx/dc.h>
#include <wx/translation.h>

namespace {

constexpr int GAME_OVER_POINT_SIZE = 24;
constexpr double GAME_OVER_COLUMN = 2.5;
constexpr int GAME_OVER_ROW = 4;
constexpr int OUTLINE_WIDTH = 2;

} // namespace

void vynCoreBackground::FillArea(wxDC& dc) const
{
    // This pen and brush stay selected afterwards, so a caller picks its own before it draws on.
    dc.SetPen(*wxTRANSPARENT_PEN);
    dc.SetBrush(*wxLIGHT_GREY_BRUSH);
    dc.DrawRectangle(wxRect(m_size));
}

void vynCoreBackground::DrawGameOverText(wxDC& dc) const
{
    if (!m_gameOver)
        return;

    const wxString text = _("Game Over");
    const wxPoint indent(static_cast<int>(GAME_OVER_COLUMN * m_grid.cell), 0);
    const wxPoint corner = m_grid.GetPoint(0, GAME_OVER_ROW) + indent;
    const wxDCFontChanger font(
        dc, wxFont(wxFontInfo(GAME_OVER_POINT_SIZE).Family(wxFONTFAMILY_ROMAN).Italic()));

    // An outline keeps red readable on pieces, on wood and on any colour that the user picks.
    wxDCTextColourChanger color(dc, *wxWHITE);
    // The nine white copies have to come before the red one, which they would otherwise cover.
    for (const int right : {-OUTLINE_WIDTH, 0, OUTLINE_WIDTH}) {
        for (const int down : {-OUTLINE_WIDTH, 0, OUTLINE_WIDTH})
            dc.DrawText(text, corner + wxPoint(right, down));
    }
    color.Set(*wxRED);
    dc.DrawText(text, corner);
}
