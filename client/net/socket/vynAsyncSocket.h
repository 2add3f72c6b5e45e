#pragma once

#include "core/game/vynTypes.h"
#include "net/socket/vynFraming.h"

#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <asio/steady_timer.hpp>

#include <array>
#include <atomic>
#include <chrono>
#include <deque>
#include <memory>
#include <string>
#include <string_view>

class wxEvtHandler;

/// The agent of one TCP connection. It tries the endpoints in turn, writes texts in the order given
/// and posts each message that it reads, and the connection's end, to its handler as
/// vynEVT_CONNECTION_RESPONSE. This class cuts messages at blank lines; subclasses read otherwise.
///
/// Only write() and close() may be called from any thread; the rest runs on the one thread that
/// runs the I/O context. The owner makes the agent before that thread starts and deletes it after
/// the thread has ended.
class vynAsyncSocket
{
public:
    using Endpoints = asio::ip::tcp::resolver::results_type;
    using EndpointIterator = Endpoints::const_iterator;

    /// Starts connecting. There is at least one endpoint; the handler may be null.
    vynAsyncSocket(asio::io_context& ioContext, const Endpoints& endpoints, wxEvtHandler* handler);
    virtual ~vynAsyncSocket() = default;

    vynAsyncSocket(const vynAsyncSocket&) = delete;
    vynAsyncSocket& operator=(const vynAsyncSocket&) = delete;

    /// A text given while connecting waits for the connection; one given after its end is dropped.
    void write(const std::string& text);

    /// Closes the socket once the texts given so far are delivered, and within a few seconds
    /// whatever the peer does. The I/O context then runs out of work.
    void close();

protected:
    /// Completes a connect; `remaining` are the endpoints not tried yet.
    virtual void handleConnect(const asio::error_code& error, const EndpointIterator& remaining);

    /// Completes a read, whose bytes have been appended to the read buffer. A buffer that has
    /// outgrown vynMAX_MESSAGE_SIZE arrives as an error.
    virtual void handleIncomingData(const asio::error_code& error);

    /// Starts the first read, tries the next endpoint or, with none left, reports `failureText`.
    void continueConnecting(const asio::error_code& error, const EndpointIterator& remaining,
                            std::string_view failureText);

    /// Starts a read of at least one byte, which handleIncomingData() completes. The read waits
    /// while the handler is far behind, so that a flood cannot fill the memory with events.
    void readMore();

    /// Empties the read buffer into the framer, posts the messages that come out and reads on.
    template <class Framer>
    void postMessagesAndReadMore(Framer& framer)
    {
        const bool fits = framer.Feed(m_readBuffer, [this](std::string_view message) {
            postEvent(vynRC_OK, message, vynREQUEST_PLAYER_DATA);
        });
        m_readBuffer.clear();
        if (fits)
            readMore();
        else
            checkAndCloseSocketIfError(asio::error::message_size);
    }

    const std::string& getReadBuffer() const { return m_readBuffer; }

    /// True, with the end reported to the handler, when a read's error has ended the stream.
    bool checkAndCloseSocketIfError(const asio::error_code& error);

    /// The text travels in the response's byte buffer.
    void postEvent(vynResult result, std::string_view text, vynRequestType type);

    /// Closes at once; whatever is pending completes with an error.
    void closeSocket();

private:
    enum class State
    {
        Connecting,
        Connected,
        Closed
    };

    static constexpr std::size_t READ_SIZE = 16384;

    void _connect(const EndpointIterator& endpoint);
    void _handleRead(const asio::error_code& error, std::size_t size);
    void _doWrite(std::string text);
    void _writeFront();
    void _handleWrite(const asio::error_code& error);
    void _beginClosing();
    void _finishClosing();
    void _closeSocketAfter(std::chrono::milliseconds delay);

    asio::io_context& m_ioContext;
    asio::ip::tcp::socket m_socket;
    asio::steady_timer m_closeTimer;
    asio::steady_timer m_pauseTimer;
    std::deque<std::string> m_writeQueue; ///< Once connected, the front is being written.
    std::array<char, READ_SIZE> m_readChunk{};
    std::string m_readBuffer;
    vynBlankLineFramer m_framer;
    State m_state = State::Connecting;
    bool m_reading = false;
    bool m_closing = false;
    wxEvtHandler* m_handler;
    /// How many posted responses are still unhandled. They may outlive the agent.
    std::shared_ptr<std::atomic<int>> m_backlog = std::make_shared<std::atomic<int>>(0);
};
