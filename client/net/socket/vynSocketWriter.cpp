/*
 * Takes requests from a queue one by one and sends each as a line of text through a socket agent.
 * Entry runs the loop on the writer thread: HandleRequest checks a request, connects if need be
 * and hands the text to the agent, whose network work runs in m_ioContext on m_ioThread. A failed
 * request is reported to the player and the loop goes on.
 */
#include "net/socket/vynSocketWriter.h"

#include "core/game/vynUtil.h"
#include "core/play/vynResponse.h"

#include <wx/log.h>
#include <wx/translation.h>

#include <algorithm>

namespace {

/// False when a value would be read as further fields or as a further request.
bool FitsOnOneLine(const vynRequest& request)
{
    // Only the values are checked, not their names. A value such as "a&b" is refused, since "&"
    // would split it in two.
    return std::none_of(request.parameters.begin(), request.parameters.end(),
                        [](const auto& parameter) {
                            return parameter.second.find_first_of("&\r\n") != wxString::npos;
                        });
}

} // namespace

vynSocketWriter::vynSocketWriter(wxEvtHandler* player, const vynServerAddress& address)
    : m_player(player),
      m_address(address)
{}

wxThread::ExitCode vynSocketWriter::Entry()
{
    while (std::unique_ptr<vynRequest> request = _GetRequest()) {
        // Copied now, because the request is moved away before its type is needed again.
        const vynRequestType type = request->type;
        if (type == vynREQUEST_LOGOUT && !m_connected)
            break; // No connection is opened merely to log out.

        wxString error;
        if (const vynResult result = HandleRequest(std::move(request), error); result != vynRC_OK)
            _postEventToHandler(result, error, type);
        if (type == vynREQUEST_LOGOUT)
            break;
    }

    // This joins the I/O thread, so the agent's handlers have all run before the closing event is
    // posted.
    CloseSocketAgent();
    _postEventToHandler(vynRC_CLOSED, "Connection CLOSED", vynREQUEST_PLAYER_DATA);
    return nullptr;
}

vynResult vynSocketWriter::HandleRequest(std::unique_ptr<vynRequest> request, wxString& error)
{
    // Checked before connecting, so that a refused request opens no connection.
    if (!FitsOnOneLine(*request)) {
        error = _("This server cannot take a name, password or text that contains \"&\" or a line "
                  "break.");
        return vynRC_ERR;
    }
    if (const vynResult result = Connect(error); result != vynRC_OK)
        return result;
    return _WriteLine(request->ToString());
}

vynResult vynSocketWriter::Connect(wxString& error)
{
    if (m_connected)
        return vynRC_OK;

    try {
        asio::ip::tcp::resolver resolver(m_ioContext);
        const auto endpoints =
            resolver.resolve(vynUtil::wx2std(m_address.name), std::to_string(m_address.port),
                             asio::ip::resolver_base::address_configured);
        // An agent left by an attempt that got no thread has a connect pending, and must live on.
        if (!m_agent)
            m_agent = CreateSocketAgent(m_ioContext, endpoints, m_player);
        // run() returns once it has no work left, so the thread starts only after the agent exists
        // with its connect pending. If the thread cannot be made, m_connected stays false and the
        // next request tries again.
        m_ioThread = std::thread([this] { m_ioContext.run(); });
    } catch (const std::exception& exception) {
        error = wxString::Format("Exception [%s] when connect to [%s]", exception.what(),
                                 m_address.ToString());
        wxLogWarning("%s: %s.", __func__, error);
        return vynRC_ERR;
    }

    m_connected = true;
    return vynRC_OK;
}

std::unique_ptr<vynAsyncSocket>
vynSocketWriter::CreateSocketAgent(asio::io_context& ioContext,
                                   const vynAsyncSocket::Endpoints& endpoints, wxEvtHandler* player)
{
    return std::make_unique<vynAsyncSocket>(ioContext, endpoints, player);
}

void vynSocketWriter::AskSocketAgentToWrite(const wxString& text)
{
    if (m_agent)
        m_agent->write(text.utf8_string());
}

vynResult vynSocketWriter::_WriteLine(const wxString& line)
{
    AskSocketAgentToWrite(line + '\n');
    // Success means only that the agent was given the line, not that the server has received it.
    return vynRC_OK;
}

void vynSocketWriter::CloseSocketAgent()
{
    if (!m_ioThread.joinable())
        return;
    // The order matters: closing lets run() finish, the join waits for that, and only then may the
    // agent go, since handlers on the I/O thread use it until the end.
    m_agent->close();
    m_ioThread.join();
    m_agent.reset();
}

void vynSocketWriter::_postEventToHandler(vynResult result, const wxString& text,
                                          vynRequestType type)
{
    vynResponseEvent::Post(m_player, std::make_unique<vynResponse>(type, result, text));
}
