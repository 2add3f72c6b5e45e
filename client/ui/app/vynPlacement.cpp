/*
 * Computes where the main frame goes and how large it is. DisplayAreaOf finds the area to use, and
 * the other two functions are pure arithmetic on the rectangles they are given.
 */
#include "ui/app/vynPlacement.h"

#include <wx/display.h>

#include <algorithm>

namespace vynPlacement {
namespace {

constexpr int DEFAULT_EXTRA_WIDTH = 200;
constexpr int DEFAULT_SPARE_HEIGHT = 150;

} // namespace

wxRect DefaultFrame(const wxRect& display)
{
    // A display area of 1920 by 1040 gives a frame of 1160 by 890 in its upper left corner.
    return {display.GetPosition(),
            wxSize(display.width / 2 + DEFAULT_EXTRA_WIDTH, display.height - DEFAULT_SPARE_HEIGHT)};
}

wxRect FitFrame(const wxRect& frame, const wxRect& display)
{
    wxSize size = frame.GetSize();
    // The minimum comes first and the display has the last word, so on a tiny display the frame is
    // smaller than the minimum. This also keeps the upper bounds below from falling under the
    // lower ones, which std::clamp requires.
    size.IncTo(wxSize(MIN_FRAME_WIDTH, MIN_FRAME_HEIGHT));
    size.DecTo(display.GetSize());
    const wxPoint position(std::clamp(frame.x, display.x, display.x + display.width - size.x),
                           std::clamp(frame.y, display.y, display.y + display.height - size.y));
    return {position, size};
}

wxRect DisplayAreaOf(const wxRect& frame)
{
    const int index = wxDisplay::GetFromPoint(frame.GetPosition() + frame.GetSize() / 2);
    return index == wxNOT_FOUND ? wxDisplay().GetClientArea() : wxDisplay(index).GetClientArea();
}

} // namespace vynPlacement
