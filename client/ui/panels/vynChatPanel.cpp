/*
 * Joins a message wall, an input line and a send button into one panel. Pressing Enter and
 * clicking the button run the same handler, which shows the line on the wall at once and then
 * queues it for the parent. Messages of others come in through OnMessageFrom and go straight to
 * the wall.
 */
#include "ui/panels/vynChatPanel.h"

#include "ui/panels/vynInputTextCtrl.h"
#include "ui/panels/vynWallOutput.h"
#include "ui/vynImages.h"

#include <wx/bmpbuttn.h>
#include <wx/sizer.h>

#include <memory>

namespace {

constexpr int BORDER = 1;

} // namespace

wxDEFINE_EVENT(vynEVT_CHAT_INPUT_ENTER, wxCommandEvent);

wxBEGIN_EVENT_TABLE(vynChatPanel, wxPanel)
    EVT_TEXT_ENTER(ID_WALL_INPUT, vynChatPanel::OnWallInputEnter)
    EVT_BUTTON(ID_BUTTON_SEND, vynChatPanel::OnWallInputEnter)
wxEND_EVENT_TABLE()

vynChatPanel::vynChatPanel(wxWindow* parent, wxWindowID id, const wxString& title,
                           const wxString& ownerId)
    : wxPanel(parent, id),
      m_ownerId(ownerId),
      m_wall(new vynWallOutput(this, wxID_ANY, title)),
      m_input(new vynInputTextCtrl(this, ID_WALL_INPUT, {}))
{
    auto* sendButton = new wxBitmapButton(this, ID_BUTTON_SEND, vynUtil::LoadImage("go-jump.png"));

    auto* inputRow = new wxBoxSizer(wxHORIZONTAL);
    inputRow->Add(m_input, wxSizerFlags(1).Expand().Border(wxALL, BORDER));
    inputRow->Add(sendButton, wxSizerFlags().Expand().Border(wxALL, BORDER));

    auto* column = new wxBoxSizer(wxVERTICAL);
    column->Add(m_wall, wxSizerFlags(1).Expand());
    column->Add(inputRow, wxSizerFlags().Expand());
    SetSizer(column);

    sendButton->SetFocus();
}

void vynChatPanel::OnMessageFrom(const wxString& sender, const wxString& message, bool highlight)
{
    m_wall->AppendMessage(sender, message, highlight);
}

void vynChatPanel::OnWallInputEnter(wxCommandEvent&)
{
    const wxString line = m_input->GetValue();
    // An empty line is neither shown nor sent; one of blanks only is.
    if (line.empty())
        return;

    m_input->Clear();
    m_wall->AppendMessage(m_ownerId, line, m_highlightOwnLines);

    if (wxWindow* parent = GetParent()) {
        auto entered = std::make_unique<wxCommandEvent>(vynEVT_CHAT_INPUT_ENTER);
        entered->SetString(line);
        // The queue takes ownership of the event, hence the release. The parent's handler runs
        // later from the event loop, not inside this method.
        wxQueueEvent(parent->GetEventHandler(), entered.release());
    }
}
