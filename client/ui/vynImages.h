// The image functions of vynUtil: pictures from the data directory. All but the first log their
// own failure. Main thread only.
#pragma once

#include "core/game/vynTypes.h"

#include <wx/bitmap.h>
#include <wx/image.h>

class wxDC;

/// Where the grid lies on a board image, in pixels.
struct vynBoardImageInfo
{
    int borderX = 40;
    int borderY = 40;
    int cellS = 56;

    bool operator==(const vynBoardImageInfo&) const = default;
};

namespace vynUtil {

/// For a caller that reports a failure in its own words.
bool LoadImageQuietly(const wxString& path, wxImage& image, wxBitmapType type = wxBITMAP_TYPE_ANY);

/// A file of the images folder; an invalid bitmap on failure.
wxBitmap LoadImage(const wxString& name);

vynResult LoadPieceImage(const wxString& setName, vynPieceType type, vynColor color,
                         wxImage& image);

/// A file of the boards folder, and what the ".ini" file beside it says of its grid.
bool LoadBoardImage(const wxString& name, wxImage& image, vynBoardImageInfo& info);

/// Keys that the file lacks, and a cell size of 0 or less, leave the caller's values as they are.
/// A missing file gives false and is no error.
bool LoadBoardInfo(const wxString& path, vynBoardImageInfo& info);

void DrawBitmapOnDC(wxDC& dc, const wxBitmap& bitmap, int x, int y);

} // namespace vynUtil
