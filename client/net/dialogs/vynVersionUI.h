#pragma once

#include <wx/dialog.h>

/// The result of the update check: this program's version, and the latest one as a link to its
/// download. Main thread only.
class vynVersionUI : public wxDialog
{
public:
    /// Version and address are empty when the check has found none.
    vynVersionUI(wxWindow* parent, const wxString& title, const wxString& latestVersion,
                 const wxString& downloadUrl);
};
