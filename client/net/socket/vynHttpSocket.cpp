/*
 * Reads on until an error, and counts only end of file as a complete reply.
 */
#include "net/socket/vynHttpSocket.h"

void vynHttpSocket::handleIncomingData(const asio::error_code& error)
{
    m_responseComplete = error == asio::error::eof;
    if (!checkAndCloseSocketIfError(error))
        readMore();
}
