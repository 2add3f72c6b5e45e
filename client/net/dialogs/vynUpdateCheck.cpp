/*
 * Asks a web host for the list of downloads and picks the one that suits this system. The
 * constructor resolves the host on the caller's thread, queues the request and then starts the I/O
 * thread. Finish() waits for that thread to end before it reads the reply.
 */
#include "net/dialogs/vynUpdateCheck.h"

#include "core/play/vynResponse.h"
#include "vynProduct.h"

#include <wx/log.h>
#include <wx/translation.h>
#include <wx/utils.h>

namespace {

std::string RequestFor(const std::string& host)
{
    return "GET /p/vynmarch/downloads/list HTTP/1.1\r\nHost: " + host +
           "\r\nConnection: close\r\n\r\n";
}

vynAsyncSocket::Endpoints Resolve(asio::io_context& ioContext, const std::string& host,
                                  const std::string& port)
{
    using Resolver = asio::ip::tcp::resolver;
    return Resolver(ioContext).resolve(host, port, Resolver::address_configured);
}

} // namespace

vynUpdateCheck::vynUpdateCheck(const std::string& host, const std::string& port,
                               wxEvtHandler& handler)
    : m_host(host),
      m_socket(m_ioContext, Resolve(m_ioContext, host, port), &handler)
{
    m_socket.write(RequestFor(host));
    m_ioThread = std::thread([this] { m_ioContext.run(); });
}

vynUpdateCheck::~vynUpdateCheck()
{
    // Nothing is left to deliver, so the socket may simply close with its agent.
    m_ioContext.stop();
    if (m_ioThread.joinable())
        m_ioThread.join();
}

VersionInfo vynUpdateCheck::Finish(const vynResponse& end)
{
    // close() merely posts to the I/O context, and join() returns once run() has no work left.
    // After that no I/O thread touches the socket, so the response can be read here.
    m_socket.close();
    m_ioThread.join();

    if (!m_socket.isResponseComplete())
        wxLogWarning(_("Failed to check for updates at [%s]: %s."), m_host, end.GetText());

    const std::string prefix = std::string(vynDOWNLOADS_URL) + vynAPP_NAME + "-";
    return vynChooseDownload(vynFindDownloads(m_socket.getResponse(), prefix), wxGetOsVersion());
}
