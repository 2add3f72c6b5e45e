/*
 * Wraps a worker's response in an event and queues it for a handler.
 */
#include "core/play/vynResponse.h"

wxDEFINE_EVENT(vynEVT_CONNECTION_RESPONSE, vynResponseEvent);

wxString vynResponse::GetText() const
{
    if (!content.empty())
        return content;
    return wxString::FromUTF8(static_cast<const char*>(data.GetData()), data.GetDataLen());
}

void vynResponseEvent::Post(wxEvtHandler* handler, std::unique_ptr<vynResponse> response)
{
    if (handler != nullptr)
        handler->QueueEvent(new vynResponseEvent(std::move(response)));
}

// The base is initialised before the member, so the type is read before the response is moved
// away.
vynResponseEvent::vynResponseEvent(std::unique_ptr<vynResponse> response)
    : wxEvent(response->type, vynEVT_CONNECTION_RESPONSE),
      m_response(std::move(response))
{
    SetEventObject(m_response.get());
}
