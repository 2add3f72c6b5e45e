#include "platform/vynOwnedModal.h"

#include <wx/app.h>
#include <wx/dialog.h>

// As an event handler this object is unbound from both windows when it goes.
vynOwnedModal::vynOwnedModal(wxDialog& dialog) : m_dialog(dialog), m_modalDialogs(wxWakeUpIdle)
{
    m_dialog.Bind(wxEVT_IDLE, &vynOwnedModal::OnIdle, this);
}

std::optional<int> vynOwnedModal::Show()
{
    const int result = m_dialog.ShowModal();
    return m_ownerGone ? std::nullopt : std::optional(result);
}

std::optional<int> vynOwnedModal::ShowFor(wxWindow& owner)
{
    m_ownerWindow = &owner;
    owner.Bind(wxEVT_DESTROY, &vynOwnedModal::OnDestroy, this);
    return Show();
}

void vynOwnedModal::OnOwnerGone()
{
    m_ownerGone = true;

    // The parent may go too, and would delete the dialog under ShowModal.
    if (wxWindow* parent = m_dialog.GetParent())
        parent->RemoveChild(&m_dialog);
    wxWakeUpIdle();
}

void vynOwnedModal::OnDestroy(wxWindowDestroyEvent& event)
{
    event.Skip();
    if (event.GetWindow() == m_ownerWindow)
        OnOwnerGone();
}

void vynOwnedModal::OnIdle(wxIdleEvent& event)
{
    event.Skip();

    // Ended under another modal window, a dialog would vanish but never leave its event loop.
    if (m_ownerGone && m_dialog.IsModal() && m_modalDialogs.IsOnTop(m_dialog))
        m_dialog.EndModal(wxID_CANCEL);
}
