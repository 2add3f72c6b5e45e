#pragma once

#include "e2e/Game.h"
#include "e2e/Screen.h"

#include <optional>

namespace e2e {

/// A board as the screen shows it.
struct SeenBoard
{
    Diagram diagram;
    Point topLeft; ///< The pixel of the first point.
    int cell = 0;

    Point PixelOf(const Point& point) const
    {
        return {topLeft.x + point.x * cell, topLeft.y + point.y * cell};
    }
};

/// Reads a board off the screen by finding the pictures of one piece set. It takes the grid from
/// the pieces, so each edge of the board must have one, as in any opening.
class BoardReader
{
public:
    explicit BoardReader(const std::string& pieceSetFolder);

    /// Nothing unless all the pieces found stand on one grid.
    std::optional<SeenBoard> Read(const Screenshot& shot) const;

private:
    /// The middle of a piece's picture: the rim blends with the board.
    struct Pattern
    {
        char letter;
        std::vector<Colour> pixels;

        bool IsAt(const Screenshot& shot, const Point& centre) const;
    };

    std::vector<Pattern> m_patterns;
};

} // namespace e2e
