/*
 * Opens one X connection in the constructor, which throws if there is no display, and answers the
 * questions about size and contents through it. Capture takes its width and height from Area, so a
 * screenshot has the dimensions that Area reports.
 */
#include "e2e/Screen.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <cstring>
#include <stdexcept>

namespace e2e {
namespace {

constexpr unsigned long COLOUR_PLANES = 0xFFFFFF;

} // namespace

struct Screen::Connection
{
    // XOpenDisplay returns null on failure. A unique_ptr does not call its deleter for null, so a
    // failed constructor never reaches XCloseDisplay.
    std::unique_ptr<Display, decltype(&XCloseDisplay)> display{XOpenDisplay(nullptr),
                                                               &XCloseDisplay};
};

Screen::Screen() : m_connection(std::make_unique<Connection>())
{
    if (!m_connection->display)
        throw std::runtime_error("Cannot open the display");
}

Screen::~Screen() = default;

Rect Screen::Area() const
{
    Display* display = m_connection->display.get();
    return {0, 0, XDisplayWidth(display, 0), XDisplayHeight(display, 0)};
}

Screenshot Screen::Capture() const
{
    Display* display = m_connection->display.get();
    const Rect area = Area();
    XImage* image = XGetImage(display, XDefaultRootWindow(display), 0, 0, area.width, area.height,
                              COLOUR_PLANES, ZPixmap);

    // A virtual desktop has 32 bits to a pixel, so its rows need no padding.
    Screenshot shot{area.width, area.height, std::vector<Colour>(area.width * area.height)};
    std::memcpy(shot.pixels.data(), image->data, shot.pixels.size() * sizeof(Colour));
    // The image from XGetImage belongs to the caller, and its data must outlive the copy above.
    XDestroyImage(image);
    return shot;
}

} // namespace e2e
