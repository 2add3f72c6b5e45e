/*
 * Collects stream bytes into one message across calls, and hands it to the sink at each second
 * newline in a row.
 */
#include "net/socket/vynFraming.h"

#include <utility>

bool vynBlankLineFramer::Feed(std::string_view bytes, const vynMessageSink& sink)
{
    while (!bytes.empty()) {
        if (bytes.front() == '\n') {
            if (m_newlineHeld) {
                sink(m_message);
                m_message.clear();
            }
            // It stays set after a pair, so "a\n\nb" delivers "a" and then collects "\nb".
            m_newlineHeld = true;
            bytes.remove_prefix(1);
            continue;
        }

        const std::string_view line = bytes.substr(0, bytes.find('\n'));
        bytes.remove_prefix(line.size());
        if (std::exchange(m_newlineHeld, false))
            m_message += '\n';
        m_message += line;
        if (m_message.size() > vynMAX_MESSAGE_SIZE)
            return false;
    }
    return true;
}
