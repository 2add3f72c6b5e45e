#pragma once

#include "core/play/vynRequest.h"

#include <wx/object.h>

#include <memory>

/// What a player hands its requests to: a server, an engine thread or nothing. The player owns it
/// and calls it on the main thread; results return to the player as vynEVT_CONNECTION_RESPONSE.
class vynConnection : public wxObject
{
public:
    /// Makes the connection ready to take requests.
    virtual void Start() = 0;

    /// Waits until the worker thread, if any, has ended; the owner has queued vynREQUEST_SHUTDOWN
    /// before. After that the connection may be deleted.
    virtual void Shutdown() = 0;

    /// False when the request was refused.
    virtual bool AddRequest(std::unique_ptr<vynRequest> request) = 0;

    virtual bool IsConnected() const = 0;

protected:
    explicit vynConnection(wxEvtHandler* player) : m_player(player) {}

    wxEvtHandler* GetPlayer() const { return m_player; }

private:
    wxEvtHandler* m_player;

    wxDECLARE_ABSTRACT_CLASS(vynConnection);
};

/// The user's connection on the local site, where no server listens: it discards every request.
class vynLocalConnection : public vynConnection
{
public:
    explicit vynLocalConnection(wxEvtHandler* player = nullptr) : vynConnection(player) {}

    void Start() override {}
    void Shutdown() override {}
    bool AddRequest(std::unique_ptr<vynRequest> /*request*/) override { return true; }
    bool IsConnected() const override { return true; }

private:
    wxDECLARE_DYNAMIC_CLASS(vynLocalConnection);
};
