#pragma once

#include "ui/board/vynGridGeometry.h"

#include <wx/colour.h>

class wxDC;

/// What lies under the pieces of a drawn board, which owns it. It knows where its grid is.
class vynCoreBackground
{
public:
    virtual ~vynCoreBackground() = default;

    virtual void OnPaint(wxDC& dc) = 0;
    virtual void OnResize(const wxSize& size) = 0;
    virtual void OnBgColor(const wxColour& /*color*/) {}
    virtual void OnFgColor(const wxColour& /*color*/) {}
    virtual void OnReverseView() { m_reversed = !m_reversed; }

    /// The size that it would like, given this much space.
    virtual wxSize GetBestSize(const wxSize& /*space*/) { return m_size; }

    /// The size at which all of it shows and, if it can choose its cell, pieces of this diameter
    /// do not overlap.
    virtual wxSize GetRequiredSize(int pieceSize) const = 0;

    const vynGridGeometry& GetGrid() const { return m_grid; }
    void SetGameOver(bool gameOver) { m_gameOver = gameOver; }

    /// Nothing unless the game is over. It is no part of OnPaint, since pieces would cover it.
    void DrawGameOverText(wxDC& dc) const;

protected:
    void FillArea(wxDC& dc) const;

    wxSize m_size{600, 700};
    vynGridGeometry m_grid;
    bool m_reversed = false;

private:
    bool m_gameOver = false;
};
