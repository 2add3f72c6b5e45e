/*
 * Counts the open modal dialogs through the toolkit's hook and calls back when the count returns
 * to zero.
 */
#include "ui/app/vynModalWatch.h"

#include <utility>

vynModalWatch::vynModalWatch(std::function<void()> onLastEnded)
    : m_onLastEnded(std::move(onLastEnded))
{
    // Enter and Exit are called only once the hook is registered.
    Register();
}

int vynModalWatch::Enter(wxDialog* /*dialog*/)
{
    ++m_openCount;
    // Lets the dialog open as usual; any other value would be taken as its answer, without showing
    // it.
    return wxID_NONE;
}

void vynModalWatch::Exit(wxDialog* /*dialog*/)
{
    // With a message box over a dialog the count goes 2, 1, 0, and only the last step calls back.
    if (--m_openCount == 0)
        m_onLastEnded();
}
