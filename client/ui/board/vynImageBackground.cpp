/*
 * Shows a board picture at its own size and takes the grid's borders and cell from the information
 * that is loaded with it.
 */
#include "ui/board/vynImageBackground.h"

#include "ui/vynImages.h"

#include <wx/log.h>

vynImageBackground::vynImageBackground(const wxString& imageName)
{
    wxImage image;
    vynBoardImageInfo info;
    if (!vynUtil::LoadBoardImage(imageName, image, info)) {
        wxLogError("%s: Failed to load board-image [%s].", __func__, imageName);
        return;
    }
    m_grid = {.borderX = info.borderX, .borderY = info.borderY, .cell = info.cellS};
    m_bitmap = wxBitmap(image);
}

void vynImageBackground::OnPaint(wxDC& dc)
{
    // The picture is not scaled, so it may leave part of the area uncovered.
    FillArea(dc);
    if (m_bitmap.IsOk())
        vynUtil::DrawBitmapOnDC(dc, m_bitmap, 0, 0);
}

void vynImageBackground::OnReverseView()
{
    vynCoreBackground::OnReverseView();
    // A bitmap cannot rotate itself, hence the detour through an image.
    if (m_bitmap.IsOk())
        m_bitmap = wxBitmap(m_bitmap.ConvertToImage().Rotate180());
}
