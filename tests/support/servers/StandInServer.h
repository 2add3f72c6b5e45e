#pragma once

#include "support/servers/Lobby.h"

#include <functional>
#include <memory>
#include <mutex>
#include <thread>

namespace support {

enum class Protocol
{
    Kestrion,
    Chesscape
};

/// A small game server on 127.0.0.1 with a thread of its own, enough for clients to play each
/// other. It takes any name with any password but "wrong", and hangs up on a client that it
/// refuses. Scores start at 1500 and tables are numbered from 1. Destroying it drops every
/// connection.
///
/// It shares no code with the client, so that the two cannot agree on a mistake.
class StandInServer
{
public:
    /// Port 0 is any free one. `afterRequest` runs on the server's thread after each request; a
    /// test that waits for RequestsOf gives support::Wake.
    explicit StandInServer(Protocol protocol, int port = 0,
                           std::function<void()> afterRequest = {});
    StandInServer(const StandInServer&) = delete;
    StandInServer& operator=(const StandInServer&) = delete;
    ~StandInServer();

    int Port() const { return m_listener.Port(); }

    /// What a player has sent from the login on, without the framing. Any thread.
    std::vector<std::string> RequestsOf(const std::string& playerId) const;

private:
    void _Run();
    void _Serve(Lobby::Client& client);

    std::unique_ptr<Lobby> m_lobby;
    TcpSocket m_listener;
    std::function<void()> m_afterRequest;
    int m_stopSignal;

    mutable std::mutex m_mutex;
    std::map<std::string, std::vector<std::string>> m_requests;

    std::thread m_thread;
};

} // namespace support
