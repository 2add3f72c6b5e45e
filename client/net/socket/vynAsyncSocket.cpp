/*
 * Runs one TCP connection as a chain of completion handlers on the I/O thread. write() and close()
 * post their work there, so the queue and the state flags need no lock. Once connected, readMore()
 * and _handleRead() keep a read loop going through handleIncomingData(), while _writeFront() and
 * _handleWrite() empty the queue one text at a time. Closing goes in stages: the queued texts go
 * out, our sending side ends, the peer's is read to its end, and timers bound the wait.
 */
#include "net/socket/vynAsyncSocket.h"

#include "core/play/vynResponse.h"

#include <asio/post.hpp>
#include <asio/write.hpp>

namespace {

/// How long a close waits for the connection to come up and for the peer to take the last texts.
constexpr std::chrono::milliseconds DELIVERY_TIME_LIMIT{2000};

/// How long it then waits for the peer to close its side.
constexpr std::chrono::milliseconds FAREWELL_TIME_LIMIT{500};

// Above this many unhandled responses reading stops, and the count is looked at again after each
// pause.
constexpr int LARGEST_BACKLOG = 1024;
constexpr std::chrono::milliseconds BACKLOG_PAUSE{2};

/// A response that is counted for as long as it exists.
class CountedResponse : public vynResponse
{
public:
    CountedResponse(vynRequestType responseType, vynResult responseCode,
                    std::shared_ptr<std::atomic<int>> count)
        : vynResponse(responseType, responseCode),
          m_count(std::move(count))
    {
        ++*m_count;
    }
    CountedResponse(const CountedResponse&) = delete;
    CountedResponse& operator=(const CountedResponse&) = delete;
    ~CountedResponse() override { --*m_count; }

private:
    std::shared_ptr<std::atomic<int>> m_count;
};

} // namespace

vynAsyncSocket::vynAsyncSocket(asio::io_context& ioContext, const Endpoints& endpoints,
                               wxEvtHandler* handler)
    : m_ioContext(ioContext),
      m_socket(ioContext),
      m_closeTimer(ioContext),
      m_pauseTimer(ioContext),
      m_handler(handler)
{
    // This only starts the connect. Its completion runs from the I/O context, after construction,
    // so the virtual handleConnect() reaches a subclass's override.
    _connect(endpoints.begin());
}

void vynAsyncSocket::write(const std::string& text)
{
    asio::post(m_ioContext, [this, copy = text]() mutable { _doWrite(std::move(copy)); });
}

void vynAsyncSocket::close()
{
    asio::post(m_ioContext, [this] { _beginClosing(); });
}

void vynAsyncSocket::_connect(const EndpointIterator& endpoint)
{
    m_socket.async_connect(endpoint->endpoint(),
                           [this, remaining = std::next(endpoint)](const asio::error_code& error) {
                               handleConnect(error, remaining);
                           });
}

void vynAsyncSocket::handleConnect(const asio::error_code& error, const EndpointIterator& remaining)
{
    continueConnecting(error, remaining, "Fail to establish connection");
}

void vynAsyncSocket::continueConnecting(const asio::error_code& error,
                                        const EndpointIterator& remaining,
                                        std::string_view failureText)
{
    // A default-constructed iterator marks the end of the endpoints. The closed state is checked
    // first because close() may have ended the attempt, and then no further endpoint may be tried.
    if (m_state == State::Closed || (error && remaining == EndpointIterator())) {
        postEvent(vynRC_CLOSED, failureText, vynREQUEST_LOGIN);
        closeSocket();
    } else if (error) {
        asio::error_code ignored;
        m_socket.close(ignored);
        _connect(remaining);
    } else {
        m_state = State::Connected;
        readMore();
        if (!m_writeQueue.empty())
            _writeFront();
    }
}

void vynAsyncSocket::readMore()
{
    m_reading = true;
    // The pause applies only while connected. After closeSocket() the read goes ahead and fails,
    // which reports the end and lets the I/O context run out of work even if nobody handles the
    // backlog.
    if (*m_backlog > LARGEST_BACKLOG && m_state == State::Connected) {
        m_pauseTimer.expires_after(BACKLOG_PAUSE);
        m_pauseTimer.async_wait([this](const asio::error_code& /*error*/) { readMore(); });
        return;
    }

    m_socket.async_read_some(
        asio::buffer(m_readChunk),
        [this](const asio::error_code& error, std::size_t size) { _handleRead(error, size); });
}

void vynAsyncSocket::_handleRead(const asio::error_code& error, std::size_t size)
{
    m_reading = false;
    m_readBuffer.append(m_readChunk.data(), size);

    // While closing, an end of stream is passed on as operation_aborted, so that
    // checkAndCloseSocketIfError() closes the socket at once instead of leaving it to the farewell
    // timer.
    if (m_readBuffer.size() > vynMAX_MESSAGE_SIZE)
        handleIncomingData(asio::error::message_size);
    else if (error && m_closing) // The peer's end of stream only answers ours.
        handleIncomingData(asio::error::operation_aborted);
    else
        handleIncomingData(error);
}

void vynAsyncSocket::handleIncomingData(const asio::error_code& error)
{
    if (!checkAndCloseSocketIfError(error))
        postMessagesAndReadMore(m_framer);
}

bool vynAsyncSocket::checkAndCloseSocketIfError(const asio::error_code& error)
{
    if (!error)
        return false;

    // The peer has ended its sending side, but the socket stays open, so queued texts can still go
    // out. With no read pending, a later close() skips the farewell.
    if (error == asio::error::eof) {
        postEvent(vynRC_CLOSED, "Connection closed (EOF)", vynREQUEST_PLAYER_DATA);
    } else {
        closeSocket();
        postEvent(vynRC_CLOSED, "Connection closed due to error", vynREQUEST_PLAYER_DATA);
    }
    return true;
}

void vynAsyncSocket::_doWrite(std::string text)
{
    if (m_state == State::Closed || m_closing)
        return;

    m_writeQueue.push_back(std::move(text));
    // A size of 1 means that no write was under way. A second text makes it 2 and waits for
    // _handleWrite(), since overlapping writes could mix their bytes.
    if (m_state == State::Connected && m_writeQueue.size() == 1)
        _writeFront();
}

void vynAsyncSocket::_writeFront()
{
    asio::async_write(
        m_socket, asio::buffer(m_writeQueue.front()),
        [this](const asio::error_code& error, std::size_t /*size*/) { _handleWrite(error); });
}

void vynAsyncSocket::_handleWrite(const asio::error_code& error)
{
    if (error) {
        closeSocket();
        postEvent(vynRC_CLOSED, "Connection closed while writing", vynREQUEST_PLAYER_DATA);
        return;
    }

    m_writeQueue.pop_front();
    if (!m_writeQueue.empty())
        _writeFront();
    else if (m_closing)
        _finishClosing();
}

void vynAsyncSocket::_beginClosing()
{
    if (m_closing || m_state == State::Closed)
        return;

    m_closing = true;
    if (m_writeQueue.empty())
        _finishClosing();
    else
        _closeSocketAfter(DELIVERY_TIME_LIMIT);
}

void vynAsyncSocket::_finishClosing()
{
    if (m_state != State::Connected || !m_reading) {
        closeSocket();
        return;
    }

    // Closing a socket that the peer still writes to resets the connection, and a reset throws away
    // what the system has not sent yet. So only our side ends now, and the peer's is read out.
    asio::error_code ignored;
    m_socket.shutdown(asio::socket_base::shutdown_send, ignored);
    _closeSocketAfter(FAREWELL_TIME_LIMIT);
}

void vynAsyncSocket::_closeSocketAfter(std::chrono::milliseconds delay)
{
    // A new expiry cancels the wait before it, so the farewell's 500 ms replace what is left of
    // the 2000 ms for delivery. A close thus takes about 2.5 seconds at most.
    m_closeTimer.expires_after(delay);
    m_closeTimer.async_wait([this](const asio::error_code& cancelled) {
        if (!cancelled)
            closeSocket();
    });
}

void vynAsyncSocket::closeSocket()
{
    m_state = State::Closed;
    m_closeTimer.cancel();
    asio::error_code ignored;
    m_socket.close(ignored);
}

void vynAsyncSocket::postEvent(vynResult result, std::string_view text, vynRequestType type)
{
    auto response = std::make_unique<CountedResponse>(type, result, m_backlog);
    response->data.AppendData(text.data(), text.size());
    vynResponseEvent::Post(m_handler, std::move(response));
}
