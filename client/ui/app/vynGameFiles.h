// The dialogs that ask for the file of a saved game. Each gives the empty text when it is
// cancelled. They are modal: sites and tables may be gone when they return.
#pragma once

#include <wx/string.h>

namespace vynGameFiles {

wxString AskPathToOpen();

/// Overwriting a file has been confirmed.
wxString AskPathToSave();

} // namespace vynGameFiles
