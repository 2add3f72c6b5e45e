#pragma once

namespace vynFonts {

/// Has the desktop's list of fonts read in the background, where that is possible. The first window
/// needs the list, and would otherwise load its theme first and only then wait for it. Main thread,
/// after the language is set, since that decides among the fonts.
void StartLoading();

} // namespace vynFonts
