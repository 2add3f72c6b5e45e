/*
 * Gives tests the size of the display and its contents as plain pixels.
 */
#pragma once

#include "e2e/Geometry.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace e2e {

using Colour = std::uint32_t; ///< 0xRRGGBB

struct Screenshot
{
    int width = 0;
    int height = 0;
    std::vector<Colour> pixels{};

    // Rows follow one another without gaps: at a width of 100, the pixel (3, 2) has index 203. The
    // pixel must lie inside the screenshot.
    Colour At(const Point& pixel) const { return pixels[pixel.y * width + pixel.x]; }
};

/// The display that the environment names.
class Screen
{
public:
    Screen();
    ~Screen();

    Rect Area() const;
    Screenshot Capture() const;

private:
    struct Connection;

    std::unique_ptr<Connection> m_connection;
};

} // namespace e2e
