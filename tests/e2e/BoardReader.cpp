/*
 * Finds the pieces of a board in a screenshot and works out the grid they stand on. The
 * constructor loads the middle of each piece's picture as a pattern; Read() compares these with
 * the screen pixel by pixel, with no tolerance for a differing colour. The centres found go to
 * PutOnGrid(), which derives the size of a cell from the outermost pieces and rejects the result
 * if any piece is off the grid.
 */
#include "e2e/BoardReader.h"

#include <wx/image.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <stdexcept>
#include <utility>

namespace e2e {
namespace {

/// From a pattern's centre to its edge.
constexpr int REACH = 10;

constexpr std::array<std::pair<char, const char*>, 7> s_kinds{{{'K', "king"},
                                                               {'A', "advisor"},
                                                               {'E', "elephant"},
                                                               {'R', "chariot"},
                                                               {'H', "horse"},
                                                               {'C', "cannon"},
                                                               {'P', "pawn"}}};

struct SeenPiece
{
    char letter;
    Point centre;
};

// Gives 21 x 21 = 441 colours, row by row, each packed as 0xRRGGBB. Pattern::IsAt() relies on this
// order. The picture must be at least 21 pixels wide and high.
std::vector<Colour> LoadMiddle(const std::string& path)
{
    if (wxImage::FindHandler(wxBITMAP_TYPE_PNG) == nullptr)
        wxImage::AddHandler(new wxPNGHandler);
    const wxImage image(wxString::FromUTF8(path), wxBITMAP_TYPE_PNG);
    if (!image.IsOk())
        throw std::runtime_error("Cannot read " + path);

    std::vector<Colour> pixels;
    for (int y = image.GetHeight() / 2 - REACH; y <= image.GetHeight() / 2 + REACH; ++y) {
        for (int x = image.GetWidth() / 2 - REACH; x <= image.GetWidth() / 2 + REACH; ++x)
            pixels.push_back(image.GetRed(x, y) << 16 | image.GetGreen(x, y) << 8 |
                             image.GetBlue(x, y));
    }
    return pixels;
}

std::optional<SeenBoard> PutOnGrid(const std::vector<SeenPiece>& pieces)
{
    if (pieces.empty())
        return std::nullopt;

    Point first = pieces.front().centre;
    Point last = first;
    for (const SeenPiece& piece : pieces) {
        first = {std::min(first.x, piece.centre.x), std::min(first.y, piece.centre.y)};
        last = {std::max(last.x, piece.centre.x), std::max(last.y, piece.centre.y)};
    }

    // Nine columns lie eight steps apart: centres from x = 100 to x = 420 give a cell of 320 / 8 =
    // 40.
    SeenBoard board{Diagram(ROWS, std::string(COLUMNS, '.')), first,
                    (last.x - first.x) / (COLUMNS - 1)};
    // A zero cell would divide by zero below. The other check covers the height: with a cell of
    // 40, the last row must lie 9 x 40 = 360 pixels below the first.
    if (board.cell == 0 || board.PixelOf({COLUMNS - 1, ROWS - 1}) != last)
        return std::nullopt;

    for (const SeenPiece& piece : pieces) {
        const Point point{(piece.centre.x - first.x) / board.cell,
                          (piece.centre.y - first.y) / board.cell};
        // The division rounds down, so going back to pixels reveals a stray piece: with a cell of
        // 40, an offset of 50 gives column 1, which lies at 40.
        if (board.PixelOf(point) != piece.centre)
            return std::nullopt;
        board.diagram[point.y][point.x] = piece.letter;
    }
    return board;
}

} // namespace

BoardReader::BoardReader(const std::string& pieceSetFolder)
{
    for (const auto& [letter, name] : s_kinds) {
        m_patterns.push_back({letter, LoadMiddle(pieceSetFolder + "/r" + name + ".png")});
        m_patterns.push_back({static_cast<char>(std::tolower(letter)),
                              LoadMiddle(pieceSetFolder + "/b" + name + ".png")});
    }
}

std::optional<SeenBoard> BoardReader::Read(const Screenshot& shot) const
{
    std::vector<SeenPiece> pieces;
    // All bits set is no 24-bit colour, so it equals no pattern's first pixel.
    Colour hopeless = ~Colour();
    for (int y = REACH; y < shot.height - REACH; ++y) {
        for (int x = REACH; x < shot.width - REACH; ++x) {
            // Most of the screen is runs of one colour, with which no pattern begins.
            const Colour corner = shot.At({x - REACH, y - REACH});
            // Remembers the corner in any case and skips the pixel only if the one before had the
            // same corner and no pattern began with it.
            if (std::exchange(hopeless, corner) == corner)
                continue;

            for (const Pattern& pattern : m_patterns) {
                if (pattern.pixels.front() != corner)
                    continue;
                // Some pattern begins with this colour, so the next pixel must be tried even if
                // its corner is the same.
                hopeless = ~Colour();
                if (pattern.IsAt(shot, {x, y}))
                    pieces.push_back({pattern.letter, {x, y}});
            }
        }
    }
    return PutOnGrid(pieces);
}

// The centre must be at least REACH pixels from each edge of the shot, as the loops in Read()
// ensure.
bool BoardReader::Pattern::IsAt(const Screenshot& shot, const Point& centre) const
{
    auto expected = pixels.begin();
    for (int y = centre.y - REACH; y <= centre.y + REACH; ++y) {
        for (int x = centre.x - REACH; x <= centre.x + REACH; ++x) {
            if (shot.At({x, y}) != *expected++)
                return false;
        }
    }
    return true;
}

} // namespace e2e
