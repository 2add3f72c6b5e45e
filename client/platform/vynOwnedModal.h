#pragma once

#include "platform/vynModalWatch.h"

#include <wx/event.h>

#include <optional>

/// Shows a dialog modally for an owner that may be deleted while it is open, as a site or a table's
/// view is when its connection ends. The dialog, which may be on the stack, then survives its
/// parent window and closes by itself. Main thread only.
class vynOwnedModal : public wxEvtHandler
{
public:
    /// The dialog must outlive this object.
    explicit vynOwnedModal(wxDialog& dialog);

    /// The dialog's result, or nothing when the owner is gone.
    std::optional<int> Show();

    /// The same for an owner that is a window, which need not announce its end.
    std::optional<int> ShowFor(wxWindow& owner);

    void OnOwnerGone();

private:
    void OnDestroy(wxWindowDestroyEvent& event);
    void OnIdle(wxIdleEvent& event);

    wxDialog& m_dialog;
    const wxWindow* m_ownerWindow = nullptr;
    bool m_ownerGone = false;
    vynModalWatch m_modalDialogs;
};
