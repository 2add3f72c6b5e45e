#pragma once

#include "ui/board/vynCoreBackground.h"

#include <wx/bitmap.h>

/// A board from a picture of the boards folder. It is never scaled. A picture that cannot be loaded
/// is logged and leaves a blank area with the default grid.
class vynImageBackground final : public vynCoreBackground
{
public:
    explicit vynImageBackground(const wxString& imageName);

    void OnPaint(wxDC& dc) override;
    void OnResize(const wxSize& size) override { m_size = size; }
    void OnReverseView() override;
    wxSize GetBestSize(const wxSize& /*space*/) override { return _GetSize(); }
    wxSize GetRequiredSize(int /*pieceSize*/) const override { return _GetSize(); }

private:
    /// Without a picture the pieces still need their room.
    wxSize _GetSize() const { return m_bitmap.IsOk() ? m_bitmap.GetSize() : m_grid.GetExtent(); }

    wxBitmap m_bitmap;
};
