#pragma once

#include <wx/modalhook.h>

#include <functional>

/// Knows whether any modal dialog or message box of the program is open. Main thread only.
class vynModalWatch : private wxModalDialogHook
{
public:
    /// The function is called as the last open dialog ends, before its opener goes on.
    explicit vynModalWatch(std::function<void()> onLastEnded);

    bool IsAnyOpen() const { return m_openCount > 0; }

private:
    int Enter(wxDialog* dialog) override;
    void Exit(wxDialog* dialog) override;

    std::function<void()> m_onLastEnded;
    int m_openCount = 0;
};
