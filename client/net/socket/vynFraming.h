#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

/// The most that a peer may send as one message or reply.
inline constexpr std::size_t vynMAX_MESSAGE_SIZE = std::size_t{16} * 1024 * 1024;

/// Receives each message that a framer has cut from a stream. The bytes are valid during the call.
using vynMessageSink = std::function<void(std::string_view message)>;

/// Cuts a byte stream into messages at every pair of newlines, however the stream is portioned.
/// The second newline of a pair also counts as the first byte of what follows: the next message
/// begins with it, and a third newline ends an empty message.
class vynBlankLineFramer
{
public:
    /// False when a message has outgrown vynMAX_MESSAGE_SIZE; the stream is then of no more use.
    [[nodiscard]] bool Feed(std::string_view bytes, const vynMessageSink& sink);

private:
    std::string m_message;
    bool m_newlineHeld = false;
};
