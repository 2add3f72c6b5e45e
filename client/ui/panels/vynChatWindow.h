#pragma once

#include "core/play/vynPrompts.h"

#include <wx/dialog.h>

class vynChatPanel;

/// The modeless window of a private chat. Lines entered go to one other player; it shows the
/// private messages of all. It destroys itself when closed. Main thread only.
class vynChatWindow : public wxDialog, public vynChatView
{
public:
    vynChatWindow(wxWindow* parent, const wxString& title, vynLocalPlayer& player,
                  const wxString& otherId);
    ~vynChatWindow() override;

    void ShowView() override;
    /// A sender other than the window's partner is marked with "***".
    void OnMessageFrom(const wxString& senderId, const wxString& message) override;
    void DestroyView() override;

private:
    void OnChatInputEnter(wxCommandEvent& event);
    void OnClose(wxCloseEvent& event);

    void _LeavePlayer();

    vynChatPanel* m_chatPanel;
    vynLocalPlayer* m_player; ///< Null once the two have parted.
    wxString m_otherId;

    wxDECLARE_EVENT_TABLE();
};
