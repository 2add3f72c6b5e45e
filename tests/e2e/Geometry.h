#pragma once

namespace e2e {

/// A pixel of the screen, or the column and row of a point of the board.
struct Point
{
    int x = 0;
    int y = 0;

    bool operator==(const Point&) const = default;
};

struct Rect
{
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    bool operator==(const Rect&) const = default;

    Point Centre() const { return {x + width / 2, y + height / 2}; }

    bool Contains(const Rect& other) const
    {
        return other.x >= x && other.y >= y && other.x + other.width <= x + width &&
               other.y + other.height <= y + height;
    }
};

} // namespace e2e
