#pragma once

#include <wx/panel.h>

class wxTextCtrl;

/// A read-only wall of messages under a title bar with a "Clear All" button. Its parent window owns
/// it. Main thread only.
class vynWallOutput : public wxPanel
{
public:
    vynWallOutput(wxWindow* parent, wxWindowID id, const wxString& title);

    /// Adds an entry and scrolls to it. The sender, if any, is bold, and blue when highlighted.
    void AppendMessage(const wxString& sender, const wxString& message, bool highlight = false);

private:
    void OnClearButton(wxCommandEvent& event);

    void _CreateUI();
    void _AppendSender(const wxString& sender, bool highlight);

    wxString m_title;
    wxTextCtrl* m_wall = nullptr;

    wxDECLARE_EVENT_TABLE();
};
