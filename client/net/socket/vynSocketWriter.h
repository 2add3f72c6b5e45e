#pragma once

#include "core/play/vynRecords.h"
#include "core/play/vynRequestThread.h"
#include "net/socket/vynAsyncSocket.h"

#include <atomic>
#include <memory>
#include <thread>

/// The worker thread of a vynSocketConnection, which owns it. It connects when the first request
/// comes and hands each request to a socket agent, which runs on an I/O thread of its own. It ends
/// after a logout or a shut-down request. The player is told of each request that fails and, last
/// of all, of that end.
///
/// This class writes a request as one line of text; a subclass writes another protocol.
class vynSocketWriter : public vynRequestThread
{
public:
    vynSocketWriter(wxEvtHandler* player, const vynServerAddress& address);

    /// Any thread. True from the moment that an agent has taken over the connecting, for good.
    bool IsConnected() const { return m_connected; }

protected:
    ExitCode Entry() override;

    /// On failure `error` may say why, in words for the user.
    virtual vynResult HandleRequest(std::unique_ptr<vynRequest> request, wxString& error);

    /// Does nothing when connected. Blocks while the host name is resolved.
    virtual vynResult Connect(wxString& error);

    virtual std::unique_ptr<vynAsyncSocket>
    CreateSocketAgent(asio::io_context& ioContext, const vynAsyncSocket::Endpoints& endpoints,
                      wxEvtHandler* player);

    void AskSocketAgentToWrite(const wxString& text);

private:
    vynResult _WriteLine(const wxString& line);
    void CloseSocketAgent();
    void _postEventToHandler(vynResult result, const wxString& text, vynRequestType type);

    wxEvtHandler* m_player;
    vynServerAddress m_address;
    std::atomic<bool> m_connected = false;
    asio::io_context m_ioContext;
    std::unique_ptr<vynAsyncSocket> m_agent;
    std::thread m_ioThread;
};
