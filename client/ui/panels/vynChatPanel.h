#pragma once

#include <wx/panel.h>

class vynInputTextCtrl;
class vynWallOutput;

/// The user has entered a line, which is the event's string. Queued to the chat panel's parent.
wxDECLARE_EVENT(vynEVT_CHAT_INPUT_ENTER, wxCommandEvent);

/// A wall with an input line and a send button under it. It shows what the user enters and leaves
/// the sending to its parent window, which owns it. Main thread only.
class vynChatPanel : public wxPanel
{
public:
    enum : int
    {
        ID_WALL_INPUT = 6299,
        ID_BUTTON_SEND
    };

    /// The owner's id is shown as the sender of the user's own lines.
    vynChatPanel(wxWindow* parent, wxWindowID id, const wxString& title, const wxString& ownerId);

    void SetHighlightOwnLines(bool highlight) { m_highlightOwnLines = highlight; }

    void OnMessageFrom(const wxString& sender, const wxString& message, bool highlight = false);

private:
    void OnWallInputEnter(wxCommandEvent& event);

    wxString m_ownerId;
    bool m_highlightOwnLines = false;
    vynWallOutput* m_wall;
    vynInputTextCtrl* m_input;

    wxDECLARE_EVENT_TABLE();
};
