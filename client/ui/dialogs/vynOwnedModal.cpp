/*
 * Keeps a watcher alive around ShowModal. When the owner is destroyed, the watcher first detaches
 * the dialog, then ends its modal loop from an idle event, and the caller gets no result.
 */
#include "ui/dialogs/vynOwnedModal.h"

#include <wx/app.h>
#include <wx/dialog.h>
#include <wx/modalhook.h>

namespace {

/// As an event handler it is unbound from both windows when it goes.
class OwnerWatch : public wxEvtHandler, private wxModalDialogHook
{
public:
    OwnerWatch(wxDialog& dialog, wxWindow& owner) : m_dialog(dialog), m_owner(&owner)
    {
        owner.Bind(wxEVT_DESTROY, &OwnerWatch::OnDestroy, this);
        dialog.Bind(wxEVT_IDLE, &OwnerWatch::OnIdle, this);
        Register();
    }

    bool IsOwnerGone() const { return m_owner == nullptr; }

private:
    int Enter(wxDialog* dialog) override
    {
        // The hook hears of this dialog too, which must not count as lying above itself.
        if (dialog != &m_dialog)
            ++m_dialogsAbove;
        return wxID_NONE;
    }

    void Exit(wxDialog* dialog) override
    {
        if (dialog != &m_dialog)
            --m_dialogsAbove;
        // Lets OnIdle look again, since the count may have dropped to zero after the owner went.
        wxWakeUpIdle();
    }

    void OnDestroy(wxWindowDestroyEvent& event)
    {
        event.Skip();
        // Destroy events propagate upwards, so the end of a child window arrives here as well.
        if (event.GetWindow() != m_owner)
            return;

        m_owner = nullptr;
        // A parent deletes its children, which must not happen to a dialog on the stack.
        if (wxWindow* parent = m_dialog.GetParent())
            parent->RemoveChild(&m_dialog);
        wxWakeUpIdle();
    }

    void OnIdle(wxIdleEvent& event)
    {
        event.Skip();

        // Ended under another modal window, a dialog would vanish but never leave its event loop.
        if (IsOwnerGone() && m_dialog.IsModal() && m_dialogsAbove == 0)
            m_dialog.EndModal(wxID_CANCEL);
    }

    wxDialog& m_dialog;
    const wxWindow* m_owner;
    int m_dialogsAbove = 0;
};

} // namespace

std::optional<int> vynShowOwnedModal(wxDialog& dialog, wxWindow& owner)
{
    OwnerWatch watch(dialog, owner);
    const int result = dialog.ShowModal();
    return watch.IsOwnerGone() ? std::nullopt : std::optional(result);
}
