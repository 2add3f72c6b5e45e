/*
 * Collects bytes until a control byte: STX discards what was collected, ETX delivers it. Without
 * one, the rest waits in m_message for the next call.
 */
#include "net/chesscape/vynChesscapeFramer.h"

#include <algorithm>

bool vynChesscapeFramer::Feed(std::string_view bytes, const vynMessageSink& sink)
{
    while (true) {
        const auto control = std::find_if(bytes.begin(), bytes.end(), [](char byte) {
            return byte == chesscape::STX || byte == chesscape::ETX;
        });
        m_message.append(bytes.begin(), control);
        // Checked before delivery, so the sink never gets an oversized message.
        if (m_message.size() > vynMAX_MESSAGE_SIZE)
            return false;
        if (control == bytes.end())
            return true;

        if (*control == chesscape::ETX)
            sink(m_message);
        m_message.clear();
        bytes = {control + 1, bytes.end()};
    }
}
