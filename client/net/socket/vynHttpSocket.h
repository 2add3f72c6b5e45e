#pragma once

#include "net/socket/vynAsyncSocket.h"

/// The agent of one HTTP exchange with "Connection: close". It collects the whole reply, status
/// line and headers included, and posts only the connection's end.
class vynHttpSocket : public vynAsyncSocket
{
public:
    using vynAsyncSocket::vynAsyncSocket;

    // These two are for the owner, once the I/O thread has ended.

    std::string getResponse() const { return getReadBuffer(); }
    /// False when the connection failed or broke before the server had closed it.
    bool isResponseComplete() const { return m_responseComplete; }

protected:
    void handleIncomingData(const asio::error_code& error) override;

private:
    bool m_responseComplete = false;
};
