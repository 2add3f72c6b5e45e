#include "net/socket/vynFraming.h"

bool vynBlankLineFramer::Feed(std::string_view bytes, const vynMessageSink& sink)
{
    for (const char byte : bytes) {
        if (byte == '\n') {
            if (m_newlineHeld) {
                sink(m_message);
                m_message.clear();
            }
            m_newlineHeld = true;
            continue;
        }

        if (m_newlineHeld)
            m_message += '\n';
        m_newlineHeld = false;
        m_message += byte;
        if (m_message.size() > vynMAX_MESSAGE_SIZE)
            return false;
    }
    return true;
}
