// Where windows go: sizes from the configuration, which may be damaged or date from another
// display, made to fit the display.
#pragma once

#include <wx/gdicmn.h>

class wxConfigBase;

namespace vynPlacement {

inline constexpr int MIN_FRAME_WIDTH = 400;
inline constexpr int MIN_FRAME_HEIGHT = 300;

/// False, leaving the value alone, when the key is missing or holds no number. A number beyond any
/// display is cut down to one that can be added to without overflow.
bool ReadPixels(const wxConfigBase& config, const wxString& key, int& value);

/// The main frame of a first start.
wxRect DefaultFrame(const wxRect& display);

/// The nearest frame that is big enough to use and lies wholly on the display.
wxRect FitFrame(const wxRect& frame, const wxRect& display);

/// The usable area of the display that holds the frame's centre, else of the primary display.
wxRect DisplayAreaOf(const wxRect& frame);

} // namespace vynPlacement
