#pragma once

#include "core/game/vynTypes.h"

#include <wx/buffer.h>
#include <wx/event.h>

#include <memory>

/// What a worker thread or a connection has to tell the main thread.
class vynResponse : public wxObject
{
public:
    vynResponse(vynRequestType responseType, vynResult responseCode,
                const wxString& responseContent = {})
        : type(responseType),
          code(responseCode),
          content(responseContent)
    {}

    /// The content or, when that is empty, the bytes read as UTF-8: a failure's text comes in
    /// either.
    wxString GetText() const;

    vynRequestType type; ///< The request answered; vynREQUEST_PLAYER_DATA for a server's data.
    vynResult code;
    wxString content;
    wxMemoryBuffer data;
};

/// Carries a response to the main thread. Its id is the response's type. The event owns the
/// response, so one that is discarded with its receiver leaks nothing.
class vynResponseEvent : public wxEvent
{
public:
    /// Queues the response to the handler, if there is one. Safe from any thread.
    static void Post(wxEvtHandler* handler, std::unique_ptr<vynResponse> response);

    explicit vynResponseEvent(std::unique_ptr<vynResponse> response);

    vynResponse& GetResponse() const { return *m_response; }

    wxEvent* Clone() const override { return new vynResponseEvent(*this); }

    /// Keeps responses from being delivered while a progress dialog yields inside a handler.
    wxEventCategory GetEventCategory() const override { return wxEVT_CATEGORY_THREAD; }

private:
    std::shared_ptr<vynResponse> m_response;
};

wxDECLARE_EVENT(vynEVT_CONNECTION_RESPONSE, vynResponseEvent);

using vynResponseEventFunction = void (wxEvtHandler::*)(vynResponseEvent&);

/// An event table entry for the responses of one type, or of any with wxID_ANY.
#define EVT_CONNECTION_RESPONSE(id, handler)                                                       \
    wx__DECLARE_EVT1(vynEVT_CONNECTION_RESPONSE, id,                                               \
                     wxEVENT_HANDLER_CAST(vynResponseEventFunction, handler))
