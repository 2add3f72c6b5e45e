#pragma once

#include "core/game/vynTypes.h"
#include "net/socket/vynFraming.h"

#include <deque>

namespace fuzz {

using Messages = std::deque<std::string>;

/// Cuts a stream into its messages, in reads so short that most messages span several.
template <class Framer>
Messages CutIntoMessages(std::string_view stream)
{
    constexpr std::size_t READ_SIZE = 23;

    Framer framer;
    Messages messages;
    const vynMessageSink sink = [&](std::string_view message) { messages.emplace_back(message); };
    for (std::size_t at = 0; at < stream.size(); at += READ_SIZE) {
        if (!framer.Feed(stream.substr(at, READ_SIZE), sink))
            break;
    }
    return messages;
}

/// The user "me" connects to a server that sends these messages and then hangs up. Messages go on
/// arriving while a box or a dialog is open. The user joins the first table of each list, asks for
/// a new table when a list is empty, and answers draw offers at table "1".
void ReplayServer(vynSiteType type, Messages messages);

} // namespace fuzz
