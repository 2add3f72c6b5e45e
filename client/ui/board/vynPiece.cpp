/*
 * Loads the picture that matches a piece's type and colour. The old bitmap is replaced after a
 * successful load only.
 */
#include "ui/board/vynPiece.h"

#include "ui/vynImages.h"

vynPiece::vynPiece(const vynPieceInfo& info, const wxString& piecesPath) : m_info(info)
{
    LoadBitmap(piecesPath);
}

void vynPiece::LoadBitmap(const wxString& piecesPath)
{
    wxImage image;
    if (vynUtil::LoadPieceImage(piecesPath, m_info.type, m_info.color, image) == vynRC_OK)
        m_bitmap = wxBitmap(image);
}
