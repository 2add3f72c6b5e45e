#include "ui/dialogs/vynOwnedModal.h"

#include <wx/app.h>
#include <wx/dialog.h>
#include <wx/evtloop.h>

namespace {

/// As an event handler it is unbound from both windows when it goes.
class OwnerWatch : public wxEvtHandler
{
public:
    OwnerWatch(wxDialog& dialog, wxWindow& owner) : m_dialog(dialog), m_owner(&owner)
    {
        owner.Bind(wxEVT_DESTROY, &OwnerWatch::OnDestroy, this);
        dialog.Bind(wxEVT_IDLE, &OwnerWatch::OnIdle, this);
        CallAfter([this] { m_dialogLoop = wxEventLoopBase::GetActive(); });
    }

    bool IsOwnerGone() const { return m_owner == nullptr; }

private:
    void OnDestroy(wxWindowDestroyEvent& event)
    {
        event.Skip();
        if (event.GetWindow() != m_owner)
            return;

        m_owner = nullptr;
        if (wxWindow* parent = m_dialog.GetParent())
            parent->RemoveChild(&m_dialog);
        wxWakeUpIdle();
    }

    void OnIdle(wxIdleEvent& event)
    {
        event.Skip();

        // Ended under another modal window, a dialog would vanish but never leave its event loop.
        if (IsOwnerGone() && m_dialog.IsModal() && wxEventLoopBase::GetActive() == m_dialogLoop)
            m_dialog.EndModal(wxID_CANCEL);
    }

    wxDialog& m_dialog;
    const wxWindow* m_owner;
    const wxEventLoopBase* m_dialogLoop = nullptr;
};

} // namespace

std::optional<int> vynShowOwnedModal(wxDialog& dialog, wxWindow& owner)
{
    OwnerWatch watch(dialog, owner);
    const int result = dialog.ShowModal();
    return watch.IsOwnerGone() ? std::nullopt : std::optional(result);
}
