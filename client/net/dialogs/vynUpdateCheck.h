#pragma once

#include "net/dialogs/VersionInfo.h"
#include "net/socket/vynHttpSocket.h"

#include <thread>

class vynResponse;

/// One request for the list of the program's downloads, on an I/O thread of its own. Whoever starts
/// it owns it and calls it on the main thread. Destroying it ends the exchange at once.
class vynUpdateCheck
{
public:
    /// Resolves the host, which may throw, and sends the request. When the exchange has ended, the
    /// handler gets a vynEVT_CONNECTION_RESPONSE, after a failure perhaps more than one.
    vynUpdateCheck(const std::string& host, const std::string& port, wxEvtHandler& handler);
    ~vynUpdateCheck();

    vynUpdateCheck(const vynUpdateCheck&) = delete;
    vynUpdateCheck& operator=(const vynUpdateCheck&) = delete;

    /// Called once, with the first of those responses. Gives the newest download for this system as
    /// far as the reply came, and logs a warning if it did not come whole.
    VersionInfo Finish(const vynResponse& end);

private:
    std::string m_host;
    asio::io_context m_ioContext;
    vynHttpSocket m_socket;
    std::thread m_ioThread;
};
