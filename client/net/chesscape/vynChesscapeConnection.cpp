/*
 * Carries requests to a Chesscape server and its messages back. The connection makes a writer,
 * which encodes a request into commands, connects and writes each command as one frame. The writer
 * in turn makes the socket, whose framer cuts the received bytes into messages.
 */
#include "net/chesscape/vynChesscapeConnection.h"

#include "core/game/vynUtil.h"
#include "net/chesscape/vynChesscapeFramer.h"
#include "net/chesscape/vynChesscapeRequests.h"
#include "net/socket/vynSocketWriter.h"

#include <wx/log.h>
#include <wx/translation.h>

namespace {

class vynChesscapeSocket : public vynAsyncSocket
{
public:
    using vynAsyncSocket::vynAsyncSocket;

protected:
    void handleConnect(const asio::error_code& error, const EndpointIterator& remaining) override
    {
        continueConnecting(error, remaining, "Fail to connect to server");
    }

    void handleIncomingData(const asio::error_code& error) override
    {
        if (!checkAndCloseSocketIfError(error))
            postMessagesAndReadMore(m_frames);
    }

private:
    // Lives as long as the socket, since a message may begin in one read and end in a later one.
    vynChesscapeFramer m_frames;
};

class vynChesscapeWriter : public vynSocketWriter
{
public:
    using vynSocketWriter::vynSocketWriter;

protected:
    vynResult HandleRequest(std::unique_ptr<vynRequest> request, wxString& error) override
    {
        std::vector<wxString> commands;
        // Encoding comes before Connect, so a request that cannot be encoded opens no connection
        // and sends nothing.
        const vynResult encoded = chesscape::EncodeRequest(*request, commands);
        if (encoded == vynRC_NOT_SUPPORTED) {
            wxLogWarning("%s: Unsupported Request [%s].", __func__,
                         vynUtil::RequestTypeToString(request->type));
            // The error text stays untouched here; the log alone names the request type.
            return encoded;
        }
        if (encoded != vynRC_OK) {
            error = _("This server cannot take a name, password or text that contains the control "
                      "characters 0x02, 0x03 or 0x10.");
            return encoded;
        }

        // One request may give several commands. They are written in order, and none of them if
        // Connect fails.
        if (const vynResult result = Connect(error); result != vynRC_OK)
            return result;
        for (const wxString& command : commands)
            _WriteLine(command);
        return vynRC_OK;
    }

    std::unique_ptr<vynAsyncSocket> CreateSocketAgent(asio::io_context& ioContext,
                                                      const vynAsyncSocket::Endpoints& endpoints,
                                                      wxEvtHandler* player) override
    {
        return std::make_unique<vynChesscapeSocket>(ioContext, endpoints, player);
    }

private:
    void _WriteLine(const wxString& command) { AskSocketAgentToWrite(chesscape::Frame(command)); }
};

} // namespace

wxIMPLEMENT_DYNAMIC_CLASS(vynChesscapeConnection, vynSocketConnection);

std::shared_ptr<vynSocketWriter>
vynChesscapeConnection::CreateWriter(wxEvtHandler* player, const vynServerAddress& address)
{
    return std::make_shared<vynChesscapeWriter>(player, address);
}
