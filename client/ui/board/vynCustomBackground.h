#pragma once

#include "ui/board/vynCoreBackground.h"

/// A board drawn with lines and letters in two colours. It grows and shrinks with its area.
class vynCustomBackground final : public vynCoreBackground
{
public:
    /// A smaller area is ignored.
    static constexpr int MIN_WIDTH = 400;
    static constexpr int MIN_HEIGHT = 470;

    void OnPaint(wxDC& dc) override;
    void OnResize(const wxSize& size) override;

    // An invalid colour, as a damaged configuration gives, is ignored.
    void OnBgColor(const wxColour& color) override;
    void OnFgColor(const wxColour& color) override;

    wxSize GetBestSize(const wxSize& space) override;
    wxSize GetRequiredSize(int pieceSize) const override;

private:
    void _DrawLines(wxDC& dc) const;
    void _DrawPalaces(wxDC& dc) const;
    void _DrawPositionMarks(wxDC& dc) const;
    void _DrawLabels(wxDC& dc) const;

    wxColour m_backgroundColor{"rgb(64, 64, 64)"};
    wxColour m_foregroundColor{"rgb(255, 255, 255)"};
};
