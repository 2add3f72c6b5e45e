/*
 * Connects a chat panel to a local player: lines entered in the panel go out through the player as
 * private messages, and incoming ones are passed to the panel. Either side may end the link, and
 * m_player becomes null at that moment, so the player is told of the closing at most once.
 */
#include "ui/panels/vynChatWindow.h"

#include "core/play/vynLocalPlayer.h"
#include "ui/panels/vynChatPanel.h"

#include <wx/sizer.h>

#include <utility>

namespace {

constexpr int BORDER = 10;
constexpr int PANEL_WIDTH = 400;
constexpr int PANEL_HEIGHT = 280;

} // namespace

wxBEGIN_EVENT_TABLE(vynChatWindow, wxDialog)
    EVT_COMMAND(wxID_ANY, vynEVT_CHAT_INPUT_ENTER, vynChatWindow::OnChatInputEnter)
    EVT_CLOSE(vynChatWindow::OnClose)
wxEND_EVENT_TABLE()

vynChatWindow::vynChatWindow(wxWindow* parent, const wxString& title, vynLocalPlayer& player,
                             const wxString& otherId)
    : wxDialog(parent, wxID_ANY, title),
      m_chatPanel(new vynChatPanel(this, wxID_ANY, _("Messages"), player.GetId())),
      m_player(&player),
      m_otherId(otherId)
{
    m_chatPanel->SetHighlightOwnLines(true);
    m_chatPanel->SetMinSize(FromDIP(wxSize(PANEL_WIDTH, PANEL_HEIGHT)));

    auto* column = new wxBoxSizer(wxVERTICAL);
    column->Add(m_chatPanel, wxSizerFlags(1).Expand().Border(wxALL, FromDIP(BORDER)));
    SetSizerAndFit(column);
}

vynChatWindow::~vynChatWindow()
{
    // A window that goes with its parent gets no close event.
    _LeavePlayer();
}

void vynChatWindow::ShowView()
{
    Show();
}

void vynChatWindow::OnMessageFrom(const wxString& senderId, const wxString& message)
{
    // With "anna" as the partner, a message from "anna" keeps its name and one from "bob" is shown
    // as from "***bob".
    const wxString shownSender = senderId == m_otherId ? senderId : "***" + senderId;
    m_chatPanel->OnMessageFrom(shownSender, message, /*highlight=*/true);
}

void vynChatWindow::DestroyView()
{
    // Cleared first, so that the destructor does not report back to the player that asked for
    // this.
    m_player = nullptr;
    Destroy();
}

void vynChatWindow::OnChatInputEnter(wxCommandEvent& event)
{
    // Destroy defers the deletion, so a queued line can still arrive after the parting; it is then
    // dropped.
    if (m_player != nullptr)
        m_player->SendPrivateMessage(m_otherId, event.GetString());
}

void vynChatWindow::OnClose(wxCloseEvent&)
{
    _LeavePlayer();
    Destroy();
}

void vynChatWindow::_LeavePlayer()
{
    // The pointer is cleared before the call, so a second call, such as the destructor's after
    // OnClose, finds null and does nothing.
    if (vynLocalPlayer* player = std::exchange(m_player, nullptr))
        player->OnPrivateChatWindowClosed();
}
