/*
 * A text line that drops its hint at the first left click and selects its whole content on each
 * one.
 */
#include "ui/panels/vynInputTextCtrl.h"

#include <wx/translation.h>

wxBEGIN_EVENT_TABLE(vynInputTextCtrl, wxTextCtrl)
    EVT_MOUSE_EVENTS(vynInputTextCtrl::OnMouseEvent)
wxEND_EVENT_TABLE()

vynInputTextCtrl::vynInputTextCtrl(wxWindow* parent, wxWindowID id, const wxString& value)
    : wxTextCtrl(parent, id, value, wxDefaultPosition, wxDefaultSize,
                 wxTE_PROCESS_ENTER | wxTE_RICH | wxBORDER_SUNKEN)
{
    SetHint(_("[Type your message here]"));
}

void vynInputTextCtrl::OnMouseEvent(wxMouseEvent& event)
{
    // The table catches all mouse events, so they are passed on to keep the control's own caret
    // and selection handling.
    event.Skip();
    if (!event.LeftUp())
        return;

    if (m_placeholderShown) {
        SetHint({});
        m_placeholderShown = false;
    }
    if (!IsEmpty())
        SelectAll();
}
