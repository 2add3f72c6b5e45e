#pragma once

#include <optional>

class wxDialog;
class wxWindow;

/// Shows a dialog modally for a window that may be destroyed while it is open, as a table's view is
/// when its connection ends. The dialog, which may be on the stack, then survives its parent and
/// closes by itself. Gives the dialog's result, or nothing when the owner is gone.
std::optional<int> vynShowOwnedModal(wxDialog& dialog, wxWindow& owner);
