/*
 * Passes a player's requests to a writer thread that it creates, starts and joins. Without a
 * writer, requests are refused and the connection counts as down.
 */
#include "net/socket/vynSocketConnection.h"

#include "net/socket/vynSocketWriter.h"

wxIMPLEMENT_DYNAMIC_CLASS(vynSocketConnection, vynConnection);

vynSocketConnection::vynSocketConnection(const vynServerAddress& address, wxEvtHandler* player)
    : vynConnection(player),
      m_address(address)
{}

vynSocketConnection::~vynSocketConnection()
{
    // The wait that follows ends only with the thread's loop, so the request to end must be queued
    // first.
    if (m_writer)
        m_writer->AddRequest(std::make_unique<vynRequest>(vynREQUEST_SHUTDOWN));
    _ReleaseWriter();
}

void vynSocketConnection::Start()
{
    _StartWriter();
}

void vynSocketConnection::Shutdown()
{
    // Queues no request to end, so this blocks until a logout or shut-down request given earlier
    // has ended the thread.
    _ReleaseWriter();
}

bool vynSocketConnection::AddRequest(std::unique_ptr<vynRequest> request)
{
    return m_writer && m_writer->AddRequest(std::move(request));
}

bool vynSocketConnection::IsConnected() const
{
    return m_writer && m_writer->IsConnected();
}

std::shared_ptr<vynSocketWriter> vynSocketConnection::CreateWriter(wxEvtHandler* player,
                                                                   const vynServerAddress& address)
{
    return std::make_shared<vynSocketWriter>(player, address);
}

void vynSocketConnection::_StartWriter()
{
    if (m_writer && m_writer->IsRunning())
        return;

    // A writer that has ended is still joined before it is replaced.
    _ReleaseWriter();
    m_writer = CreateWriter(GetPlayer(), m_address);
    if (m_writer->Create() != wxTHREAD_NO_ERROR || m_writer->Run() != wxTHREAD_NO_ERROR)
        m_writer.reset();
}

void vynSocketConnection::_ReleaseWriter()
{
    if (m_writer)
        m_writer->Wait();
    m_writer.reset();
}
