#include "net/chesscape/vynChesscapeFramer.h"

bool vynChesscapeFramer::Feed(std::string_view bytes, const vynMessageSink& sink)
{
    for (const char byte : bytes) {
        if (byte == chesscape::ETX)
            sink(m_message);

        if (byte == chesscape::STX || byte == chesscape::ETX)
            m_message.clear();
        else if (m_message.size() < vynMAX_MESSAGE_SIZE)
            m_message += byte;
        else
            return false;
    }
    return true;
}
