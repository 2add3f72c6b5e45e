#pragma once

#include "vynProduct.h"

#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <asio/read_until.hpp>
#include <asio/write.hpp>

#include <string>

/// A web server on loopback that the test drives step by step; the client has a thread of its own.
class WebServer
{
public:
    static constexpr char HOST[] = "127.0.0.1";

    /// A link as the list of downloads has them, for a file such as "1.2-L.tgz".
    static std::string LinkTo(const std::string& file)
    {
        return "<a href=\"" + UrlOf(file) + "\">";
    }
    static std::string UrlOf(const std::string& file)
    {
        return std::string(vynDOWNLOADS_URL) + "Vynmarch-" + file;
    }

    /// The port is reserved either way; without listening, connections to it are refused.
    explicit WebServer(bool listening = true)
    {
        m_acceptor.bind({asio::ip::address_v4::loopback(), 0});
        if (listening)
            m_acceptor.listen();
    }

    std::string Port() const { return std::to_string(m_acceptor.local_endpoint().port()); }

    std::string AwaitRequest()
    {
        m_acceptor.accept(m_client);
        std::string request;
        asio::read_until(m_client, asio::dynamic_buffer(request), "\r\n\r\n");
        return request;
    }

    /// False once the client has hung up.
    bool Send(const std::string& bytes)
    {
        asio::error_code error;
        asio::write(m_client, asio::buffer(bytes), error);
        return !error;
    }

    void HangUp() { m_client.close(); }

    bool AwaitClientsHangUp()
    {
        char byte = 0;
        asio::error_code error;
        m_client.read_some(asio::buffer(&byte, 1), error);
        return error == asio::error::eof;
    }

private:
    asio::io_context m_ioContext;
    asio::ip::tcp::acceptor m_acceptor{m_ioContext, asio::ip::tcp::v4()};
    asio::ip::tcp::socket m_client{m_ioContext};
};
