/*
 * Shows messages in a read-only text control under a title bar whose button empties it. An entry
 * is written in two parts, the styled sender and then the plain text, and the view follows to the
 * end. The text control must exist before _CreateUI, which puts it into the sizer.
 */
#include "ui/panels/vynWallOutput.h"

#include "ui/panels/vynTitleBar.h"

#include <wx/settings.h>
#include <wx/sizer.h>
#include <wx/textctrl.h>
#include <wx/wupdlock.h>

namespace {

constexpr int BORDER = 1;

/// Pure blue is unreadable on a dark background.
wxColour HighlightColour()
{
    return wxSystemSettings::GetAppearance().IsDark() ? wxColour("#78AEED") : *wxBLUE;
}

} // namespace

// Button events travel up from the title bar to this panel. Any button id is accepted, so a second
// button would also clear the wall.
wxBEGIN_EVENT_TABLE(vynWallOutput, wxPanel)
    EVT_BUTTON(wxID_ANY, vynWallOutput::OnClearButton)
wxEND_EVENT_TABLE()

vynWallOutput::vynWallOutput(wxWindow* parent, wxWindowID id, const wxString& title)
    : wxPanel(parent, id),
      m_title(title)
{
    m_wall = new wxTextCtrl(this, wxID_ANY, {}, wxDefaultPosition, wxDefaultSize,
                            wxTE_MULTILINE | wxTE_READONLY | wxTE_RICH | wxBORDER_RAISED);
    _CreateUI();
}

void vynWallOutput::AppendMessage(const wxString& sender, const wxString& message, bool highlight)
{
    if (!sender.empty())
        _AppendSender(sender, highlight);

    const wxString text = message + "\n";
    // Holds back repainting until the function returns, so that appending and scrolling appear as
    // one step.
    const wxWindowUpdateLocker frozen(m_wall);
    m_wall->AppendText(text);
    m_wall->ScrollLines(text.Freq('\n') + 1);
    m_wall->ShowPosition(m_wall->GetLastPosition());
}

void vynWallOutput::OnClearButton(wxCommandEvent&)
{
    m_wall->Clear();
}

void vynWallOutput::_CreateUI()
{
    auto* titleBar = new vynTitleBar(this, m_title);
    titleBar->AddButton(wxID_ANY, "edit-clear.png", _("Clear All"));

    auto* column = new wxBoxSizer(wxVERTICAL);
    column->Add(titleBar, wxSizerFlags().Expand().Border(wxALL, BORDER));
    column->Add(m_wall, wxSizerFlags(1).Expand().Border(wxALL, BORDER));
    SetSizer(column);
}

void vynWallOutput::_AppendSender(const wxString& sender, bool highlight)
{
    // Text without a colour of its own takes the theme's: black on light, white on dark.
    wxTextAttr style;
    // The style applies only to text appended after it is set.
    style.SetFont(m_wall->GetFont().Bold());
    if (highlight)
        style.SetTextColour(HighlightColour());

    m_wall->SetDefaultStyle(style);
    m_wall->AppendText(sender + ": ");
    // An empty style resets the default; without this the message would be bold too.
    m_wall->SetDefaultStyle({});
}
