#pragma once

#include "core/game/vynTypes.h"

#include <wx/bitmap.h>

/// One piece on screen, with its picture from a piece set. The drawn board owns it.
class vynPiece : public wxObject
{
public:
    vynPiece(const vynPieceInfo& info, const wxString& piecesPath);

    /// A picture that cannot be loaded leaves the present one, which for a new piece is invalid.
    void LoadBitmap(const wxString& piecesPath);
    const wxBitmap& GetBitmap() const { return m_bitmap; }

    /// 0 by 0 without a picture.
    wxSize GetSize() const { return m_bitmap.IsOk() ? m_bitmap.GetSize() : wxSize(); }

    const vynPieceInfo& GetInfo() const { return m_info; }
    vynColor GetColor() const { return m_info.color; }

    /// A captured piece keeps the point on which it was taken.
    const vynPosition& GetPosition() const { return m_info.position; }
    void SetPosition(const vynPosition& position) { m_info.position = position; }

    /// False once captured.
    bool IsActive() const { return m_active; }
    void SetActive(bool active) { m_active = active; }

    /// False while it is away from its point, being dragged.
    bool IsShown() const { return m_shown; }
    void SetShown(bool shown) { m_shown = shown; }

    /// It made the latest move on screen.
    bool IsHighlighted() const { return m_highlighted; }
    void SetHighlighted(bool highlighted) { m_highlighted = highlighted; }

private:
    wxBitmap m_bitmap;
    vynPieceInfo m_info;
    bool m_active = true;
    bool m_shown = true;
    bool m_highlighted = false;
};
