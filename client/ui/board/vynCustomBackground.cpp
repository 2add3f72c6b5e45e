/*
 * Draws a xiangqi board from plain lines in two colours, at a size that follows the window.
 * OnResize fits m_grid to the space, and the drawing steps take their pixels from that grid, so
 * they scale together. A reversed view changes only the labels, because the lines and marks look
 * the same after half a turn.
 */
#include "ui/board/vynCustomBackground.h"

#include <wx/dc.h>

#include <array>

namespace {

constexpr int LAST_COLUMN = vynGridGeometry::LAST_COLUMN;
constexpr int LAST_ROW = vynGridGeometry::LAST_ROW;

constexpr int UPPER_BANK_ROW = 4;
constexpr int LOWER_BANK_ROW = 5;

constexpr int PALACE_LEFT = 3;
constexpr int PALACE_RIGHT = 5;
constexpr int PALACE_DEPTH = 2;

/// Where the cannons and pawns start.
constexpr std::array<vynPosition, 14> MARKED_POINTS{{
    // clang-format off
            {1, 2},                 {7, 2},
    {0, 3}, {2, 3}, {4, 3}, {6, 3}, {8, 3},
    {0, 6}, {2, 6}, {4, 6}, {6, 6}, {8, 6},
            {1, 7},                 {7, 7},
    // clang-format on
}};
constexpr int MARK_GAP = 3;
constexpr int MARKS_PER_CELL = 7;

constexpr int LABEL_MARGIN = 5;

/// The two corners on one side of a point: -1 is the left side, 1 the right.
void DrawMarkPair(wxDC& dc, const wxPoint& point, int side, int length)
{
    for (const int down : {-1, 1}) {
        // For a point at (100, 100), side 1 and length 8, the lower corner is (103, 103), and its
        // line runs from (103, 111) through the corner to (111, 103).
        const wxPoint corner = point + wxPoint(side, down) * MARK_GAP;
        const std::array line{corner + wxPoint(0, down * length), corner,
                              corner + wxPoint(side * length, 0)};
        dc.DrawLines(line.size(), line.data());
    }
}

} // namespace

void vynCustomBackground::OnPaint(wxDC& dc)
{
    FillArea(dc);

    dc.SetBrush(wxBrush(m_backgroundColor));
    dc.SetPen(wxPen(m_foregroundColor));
    // The border of this rectangle forms the four outer lines, which is why _DrawLines leaves out
    // the first and last column and row.
    dc.DrawRectangle(wxRect(m_grid.GetPoint(0, 0), m_grid.GetPoint(LAST_COLUMN, LAST_ROW)));
    _DrawLines(dc);
    _DrawPalaces(dc);
    _DrawPositionMarks(dc);
    _DrawLabels(dc);
}

void vynCustomBackground::OnResize(const wxSize& size)
{
    if (size.x < MIN_WIDTH || size.y < MIN_HEIGHT)
        return;
    m_size = size;
    m_grid.FitInto(size);
}

void vynCustomBackground::OnBgColor(const wxColour& color)
{
    // An invalid colour keeps the one in use.
    if (color.IsOk())
        m_backgroundColor = color;
}

void vynCustomBackground::OnFgColor(const wxColour& color)
{
    if (color.IsOk())
        m_foregroundColor = color;
}

wxSize vynCustomBackground::GetBestSize(const wxSize& space)
{
    // Asking changes the size and the grid, so the caller has to fit the background to its real
    // area again.
    OnResize(space);
    return m_grid.GetExtent();
}

wxSize vynCustomBackground::GetRequiredSize(int pieceSize) const
{
    // A copy leaves the grid in use alone. With a cell as large as a piece, neighbours may touch
    // but do not overlap.
    vynGridGeometry grid = m_grid;
    grid.cell = pieceSize;
    wxSize size = grid.GetExtent();
    size.IncTo({MIN_WIDTH, MIN_HEIGHT});
    return size;
}

void vynCustomBackground::_DrawLines(wxDC& dc) const
{
    // The inner columns break off between the two banks, while the outer ones run through.
    for (int column = 1; column < LAST_COLUMN; ++column) {
        dc.DrawLine(m_grid.GetPoint(column, 0), m_grid.GetPoint(column, UPPER_BANK_ROW));
        dc.DrawLine(m_grid.GetPoint(column, LOWER_BANK_ROW), m_grid.GetPoint(column, LAST_ROW));
    }
    for (int row = 1; row < LAST_ROW; ++row)
        dc.DrawLine(m_grid.GetPoint(0, row), m_grid.GetPoint(LAST_COLUMN, row));
}

void vynCustomBackground::_DrawPalaces(wxDC& dc) const
{
    // With a last row of 9, the lower palace starts at row 7.
    for (const int top : {0, LAST_ROW - PALACE_DEPTH}) {
        const int bottom = top + PALACE_DEPTH;
        dc.DrawLine(m_grid.GetPoint(PALACE_LEFT, top), m_grid.GetPoint(PALACE_RIGHT, bottom));
        dc.DrawLine(m_grid.GetPoint(PALACE_LEFT, bottom), m_grid.GetPoint(PALACE_RIGHT, top));
    }
}

void vynCustomBackground::_DrawPositionMarks(wxDC& dc) const
{
    // The division drops the rest: a cell of 60 gives arms of 8 pixels.
    const int length = m_grid.cell / MARKS_PER_CELL;
    for (const vynPosition& position : MARKED_POINTS) {
        const wxPoint point = m_grid.GetPoint(position.x, position.y);
        // On an outer column, half of the mark would lie outside the board.
        if (position.x != 0)
            DrawMarkPair(dc, point, -1, length);
        if (position.x != LAST_COLUMN)
            DrawMarkPair(dc, point, 1, length);
    }
}

void vynCustomBackground::_DrawLabels(wxDC& dc) const
{
    // The border is light grey whatever the theme, whose own text colour may be white.
    const wxDCTextColourChanger color(dc, *wxBLACK);
    const wxSize extent = m_grid.GetExtent();
    const int bottom = extent.y - dc.GetCharHeight();
    const int right = extent.x - dc.GetCharWidth() - LABEL_MARGIN;

    for (int column = 0; column <= LAST_COLUMN; ++column) {
        // Grid points belong to the screen, so the text turns instead: reversed, column 0 reads i
        // and row 0 reads 0 rather than 9.
        const wxString label(static_cast<char>(m_reversed ? 'i' - column : 'a' + column));
        const int x = m_grid.GetPoint(column, 0).x;
        dc.DrawText(label, x, 0);
        dc.DrawText(label, x, bottom);
    }
    for (int row = 0; row <= LAST_ROW; ++row) {
        const wxString label(static_cast<char>(m_reversed ? '0' + row : '9' - row));
        const int y = m_grid.GetPoint(0, row).y;
        dc.DrawText(label, LABEL_MARGIN, y);
        dc.DrawText(label, right, y);
    }
}
