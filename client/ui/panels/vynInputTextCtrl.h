#pragma once

#include <wx/textctrl.h>

/// The line into which the user types a message. Until its first click it shows a placeholder,
/// which is never part of its value. Its parent window owns it. Main thread only.
class vynInputTextCtrl : public wxTextCtrl
{
public:
    vynInputTextCtrl(wxWindow* parent, wxWindowID id, const wxString& value);

private:
    void OnMouseEvent(wxMouseEvent& event);

    bool m_placeholderShown = true;

    wxDECLARE_EVENT_TABLE();
};
