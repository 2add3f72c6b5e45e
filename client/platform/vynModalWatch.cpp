/*
 * Tracks nested modal dialogs as a stack, through the toolkit's modal hook.
 */
#include "platform/vynModalWatch.h"

#include <utility>

vynModalWatch::vynModalWatch(std::function<void()> onEnded) : m_onEnded(std::move(onEnded))
{
    Register();
}

int vynModalWatch::Enter(wxDialog* dialog)
{
    m_open.push_back(dialog);
    return wxID_NONE;
}

void vynModalWatch::Exit(wxDialog* dialog)
{
    if (!IsOnTop(*dialog))
        return;
    m_open.pop_back();
    // Called after the removal, so that IsAnyOpen no longer counts this dialog.
    m_onEnded();
}
