// Where windows go: sizes from the configuration, which may be damaged or date from another
// display, made to fit the display.
#pragma once

#include <wx/gdicmn.h>

namespace vynPlacement {

inline constexpr int MIN_FRAME_WIDTH = 400;
inline constexpr int MIN_FRAME_HEIGHT = 300;

/// The main frame of a first start.
wxRect DefaultFrame(const wxRect& display);

/// The nearest frame that is big enough to use and lies wholly on the display.
wxRect FitFrame(const wxRect& frame, const wxRect& display);

/// The usable area of the display that holds the frame's centre, else of the primary display.
wxRect DisplayAreaOf(const wxRect& frame);

} // namespace vynPlacement
