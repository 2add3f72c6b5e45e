#pragma once

#include <string>
#include <string_view>

namespace support {

/// A blocking TCP socket on the loopback interface: the servers' side of the network tests. It is
/// closed with this object.
class TcpSocket
{
public:
    /// Takes the port, or any free one for 0, and refuses connections. Throws when it cannot.
    static TcpSocket Reserve(int port = 0);

    /// The same, but it takes connections, also before Accept is called.
    static TcpSocket Listen(int port = 0);

    TcpSocket() = default;
    TcpSocket(TcpSocket&& other) noexcept;
    TcpSocket& operator=(TcpSocket&& other) noexcept;
    ~TcpSocket();

    int Descriptor() const { return m_descriptor; }
    int Port() const;

    /// Throws when nobody connects within PATIENCE.
    TcpSocket Accept() const;

    /// Bytes that the peer is no longer there for are dropped.
    void Send(std::string_view bytes) const;

    /// Waits for the next bytes; empty at the stream's end. Throws after PATIENCE.
    std::string Receive() const;

    /// All up to the stream's end or, when `ending` is given, until the bytes end with it.
    std::string ReceiveUntil(std::string_view ending = {}) const;

private:
    explicit TcpSocket(int descriptor);

    void _AwaitInput() const;

    int m_descriptor = -1;
};

} // namespace support
