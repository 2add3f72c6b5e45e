#pragma once

#include "net/socket/vynFraming.h"

namespace chesscape {

// In both directions a frame is STX, DLE, a command in UTF-8, DLE, ETX. Inside the command DLE
// separates the fields.
inline constexpr char STX = '\x02';
inline constexpr char ETX = '\x03';
inline constexpr char DLE = '\x10';

} // namespace chesscape

/// Cuts a Chesscape server's stream into messages, however the stream is portioned. A message is
/// all between an ETX and the last STX before it, the two DLE included.
class vynChesscapeFramer
{
public:
    /// False when a message has outgrown vynMAX_MESSAGE_SIZE; the stream is then of no more use.
    [[nodiscard]] bool Feed(std::string_view bytes, const vynMessageSink& sink);

private:
    std::string m_message;
};
