#pragma once

#include <wx/panel.h>

/// The dark strip that names a panel. Its parent window owns it. Main thread only.
class vynTitleBar : public wxPanel
{
public:
    vynTitleBar(wxWindow* parent, const wxString& title);

    /// Adds a button at the right end, with a picture from the images folder. Its clicks reach the
    /// bar's parent.
    void AddButton(wxWindowID id, const wxString& imageName, const wxString& toolTip);
};
