/*
 * Loads pictures and board measures from the data directories. The loaders share LoadImageQuietly,
 * which silences the library's own messages so that each caller logs one of its own. A board's
 * grid comes from a text file of key=value lines, read one by one into the caller's structure.
 */
#include "ui/vynImages.h"

#include "core/game/vynUtil.h"

#include <wx/dc.h>
#include <wx/log.h>
#include <wx/textfile.h>

#include <algorithm>
#include <array>

namespace vynUtil {
namespace {

/// Indexed by vynPieceType.
constexpr std::array s_pieceFiles{
    "",          "king.png",   "advisor.png", "elephant.png", "chariot.png",
    "horse.png", "cannon.png", "pawn.png"};

/// Larger than any picture, and small enough that no position on a board overflows.
constexpr int MAX_PIXELS = 1 << 16;

void ReadBoardInfoLine(const wxString& line, vynBoardImageInfo& info)
{
    // "cellS = 60" gives the key "cellS", as blanks before the equals sign are trimmed. Other keys
    // are ignored.
    const wxString key = line.BeforeFirst('=').Trim();
    const int value = std::clamp(StringToInt(line.AfterFirst('=')), -MAX_PIXELS, MAX_PIXELS);
    if (key == "borderX")
        info.borderX = value;
    else if (key == "borderY")
        info.borderY = value;
    else if (key == "cellS" && value > 0)
        info.cellS = value;
}

} // namespace

bool LoadImageQuietly(const wxString& path, wxImage& image, wxBitmapType type)
{
    // Logging is off only while this object lives, so the caller's own message still appears.
    const wxLogNull callerReportsFailure;
    return image.LoadFile(path, type);
}

wxBitmap LoadImage(const wxString& name)
{
    const wxString path = GetPath(vynRESOURCE_TYPE_IMAGE) + name;
    wxImage image;
    if (!LoadImageQuietly(path, image)) {
        wxLogError("%s: Failed to load Image from path [%s].", __func__, path);
        return {};
    }
    return image;
}

vynResult LoadPieceImage(const wxString& setName, vynPieceType type, vynColor color, wxImage& image)
{
    // The range check guards the array index. A red king gives "rking.png"; a type outside the
    // range leaves only the colour letter as file name.
    const bool isPiece = type >= vynPIECE_KING && type <= vynPIECE_PAWN;
    const wxString path =
        wxString::Format("%s/%s/%c%s", GetPath(vynRESOURCE_TYPE_PIECE), setName,
                         color == vynCOLOR_RED ? 'r' : 'b', isPiece ? s_pieceFiles[type] : "");
    if (!LoadImageQuietly(path, image)) {
        wxLogError("%s: Failed to load piece from [%s].", __func__, path);
        return vynRC_ERR;
    }
    return vynRC_OK;
}

bool LoadBoardImage(const wxString& name, wxImage& image, vynBoardImageInfo& info)
{
    const wxString folder = GetPath(vynRESOURCE_TYPE_BOARD);
    // The grid is read first and its result ignored, so a board without an ".ini" file still loads
    // with the caller's values. "wood.png" looks for "wood.ini".
    LoadBoardInfo(folder + name.BeforeFirst('.') + ".ini", info);

    if (!LoadImageQuietly(folder + name, image)) {
        wxLogWarning("%s: Failed to load board-image from [%s].", __func__, folder + name);
        return false;
    }
    return true;
}

bool LoadBoardInfo(const wxString& path, vynBoardImageInfo& info)
{
    const wxLogNull unreadableIsNoError;
    wxTextFile file(path);
    if (!file.Exists() || !file.Open())
        return false;

    for (std::size_t index = 0; index < file.GetLineCount(); ++index) {
        // Lines that start with "#" are skipped as comments.
        if (!file[index].StartsWith("#"))
            ReadBoardInfoLine(file[index], info);
    }
    return true;
}

void DrawBitmapOnDC(wxDC& dc, const wxBitmap& bitmap, int x, int y)
{
    dc.DrawBitmap(bitmap, x, y, /*useMask=*/true);
}

} // namespace vynUtil
