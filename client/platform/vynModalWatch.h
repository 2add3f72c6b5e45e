#pragma once

#include <wx/modalhook.h>

#include <functional>
#include <vector>

/// Knows which modal dialogs and message boxes are open, of those opened since it was made.
/// Main thread only.
class vynModalWatch : private wxModalDialogHook
{
public:
    /// The function is called as each of them ends, before its opener goes on.
    explicit vynModalWatch(std::function<void()> onEnded);

    bool IsAnyOpen() const { return !m_open.empty(); }

    /// The dialog is open and no other has been opened over it.
    bool IsOnTop(const wxDialog& dialog) const { return IsAnyOpen() && m_open.back() == &dialog; }

private:
    int Enter(wxDialog* dialog) override;
    void Exit(wxDialog* dialog) override;

    std::function<void()> m_onEnded;
    std::vector<const wxDialog*> m_open; ///< The one on top is last.
};
