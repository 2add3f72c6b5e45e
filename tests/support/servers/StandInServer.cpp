/*
 * Runs one lobby on a thread that polls a stop signal, the listening socket and the socket of each
 * client. Received bytes join the client's unread text, the lobby cuts requests from it and
 * handles them, and each request is then listed under the client's id for RequestsOf. That list is
 * shared with callers under the mutex, whereas the lobby is left to the thread once it runs.
 */
#include "support/servers/StandInServer.h"

#include "support/servers/ChesscapeLobby.h"
#include "support/servers/KestrionLobby.h"

#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

namespace support {
namespace {

std::unique_ptr<Lobby> MakeLobby(Protocol protocol)
{
    if (protocol == Protocol::Kestrion)
        return std::make_unique<KestrionLobby>();
    return std::make_unique<ChesscapeLobby>();
}

pollfd InputOf(int descriptor)
{
    return {.fd = descriptor, .events = POLLIN, .revents = 0};
}

} // namespace

// The thread is the last member to be initialised, so _Run finds the lobby, the listener, the
// callback and the stop signal ready.
StandInServer::StandInServer(Protocol protocol, int port, std::function<void()> afterRequest)
    : m_lobby(MakeLobby(protocol)),
      m_listener(TcpSocket::Listen(port)),
      m_afterRequest(std::move(afterRequest)),
      m_stopSignal(eventfd(0, EFD_CLOEXEC)),
      m_thread([this] { _Run(); })
{}

StandInServer::~StandInServer()
{
    // Makes the eventfd readable, which ends the unlimited poll in _Run. The descriptor is closed
    // after the join because the thread polls it until then.
    eventfd_write(m_stopSignal, 1);
    m_thread.join();
    close(m_stopSignal);
}

std::vector<std::string> StandInServer::RequestsOf(const std::string& playerId) const
{
    const std::lock_guard lock(m_mutex);
    const auto found = m_requests.find(playerId);
    return found == m_requests.end() ? std::vector<std::string>() : found->second;
}

void StandInServer::_Run()
{
    while (true) {
        // The order is relied on below: stop signal, listener, then one entry per client in the
        // lobby's order.
        std::vector<pollfd> watched{InputOf(m_stopSignal), InputOf(m_listener.Descriptor())};
        for (const Lobby::Client& client : m_lobby->clients)
            watched.push_back(InputOf(client.socket.Descriptor()));
        poll(watched.data(), watched.size(), -1);

        auto state = watched.begin();
        if ((state++)->revents != 0)
            return;
        const bool somebodyKnocks = (state++)->revents != 0;

        for (auto next = m_lobby->clients.begin(); state != watched.end(); ++state) {
            Lobby::Client& client = *next++; // Serving may remove it.
            if (state->revents != 0)
                _Serve(client);
        }
        // Accepted after the loop above, so that the list did not grow while it was matched with
        // the polled entries.
        if (somebodyKnocks)
            m_lobby->clients.push_back({.socket = m_listener.Accept()});
    }
}

void StandInServer::_Serve(Lobby::Client& client)
{
    const std::string bytes = client.socket.Receive();
    // An empty read is the end of the stream: the loop is skipped and the client removed. Part of
    // a request stays in `unread` for the next call.
    client.finished = bytes.empty();
    client.unread += bytes;

    while (!client.finished) {
        const std::optional<std::string> request = m_lobby->TakeRequest(client.unread);
        if (!request)
            return;
        {
            // Whoever has seen the answer finds the request listed.
            const std::lock_guard lock(m_mutex);
            m_lobby->Handle(client, *request);
            // The id is read after Handle, so a request that sets it is listed under the new one.
            m_requests[client.id].push_back(*request);
        }
        // Called without the lock, so the callback may itself call RequestsOf.
        if (m_afterRequest)
            m_afterRequest();
    }
    m_lobby->Remove(client);
}

} // namespace support
