#pragma once

#include "net/socket/vynSocketConnection.h"

/// A socket connection that writes and reads the frames of a Chesscape server.
class vynChesscapeConnection : public vynSocketConnection
{
public:
    using vynSocketConnection::vynSocketConnection;

protected:
    std::shared_ptr<vynSocketWriter> CreateWriter(wxEvtHandler* player,
                                                  const vynServerAddress& address) override;

private:
    wxDECLARE_DYNAMIC_CLASS(vynChesscapeConnection);
};
