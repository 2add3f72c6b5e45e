/*
 * Gives a loopback socket a single owner: a move leaves -1 behind, and the destructor closes
 * whatever is still held. Reserve binds, Listen adds listening to that, and Accept and Receive
 * first wait for input with a time limit, so that a silent peer ends in an exception and not in a
 * hang. Failing calls throw through Checked, except for send and recv, whose errors count as the
 * end of the connection.
 */
#include "support/servers/TcpSocket.h"

#include "support/EventPump.h"

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <stdexcept>
#include <system_error>
#include <utility>

namespace support {
namespace {

constexpr std::size_t RECEIVE_SIZE = 65536;

// Hands the result back, so that a call can be wrapped where it stands. A negative one becomes an
// exception with errno and the call's name.
int Checked(int result, const char* call)
{
    if (result < 0)
        throw std::system_error(errno, std::generic_category(), call);
    return result;
}

void SwitchOn(int descriptor, int level, int option)
{
    const int on = 1;
    Checked(setsockopt(descriptor, level, option, &on, sizeof on), "setsockopt");
}

} // namespace

TcpSocket TcpSocket::Reserve(int port)
{
    // Owned from the start, so the descriptor is closed if a later step throws.
    TcpSocket bound(Checked(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0), "socket"));
    if (port != 0) // A server that is started again by hand gets its port back at once.
        SwitchOn(bound.m_descriptor, SOL_SOCKET, SO_REUSEADDR);

    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(port);
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    Checked(bind(bound.m_descriptor, reinterpret_cast<sockaddr*>(&address), sizeof address),
            "bind");
    return bound;
}

TcpSocket TcpSocket::Listen(int port)
{
    TcpSocket listener = Reserve(port);
    Checked(listen(listener.m_descriptor, SOMAXCONN), "listen");
    return listener;
}

TcpSocket::TcpSocket(int descriptor) : m_descriptor(descriptor) {}

TcpSocket::TcpSocket(TcpSocket&& other) noexcept
    : m_descriptor(std::exchange(other.m_descriptor, -1))
{}

TcpSocket& TcpSocket::operator=(TcpSocket&& other) noexcept
{
    // `previous` closes the old descriptor at the end of the scope. Assigning a socket with
    // descriptor 5 to itself keeps it: the inner exchange yields 5 and leaves -1, the outer one
    // puts 5 back and gives -1 to `previous`.
    const TcpSocket previous(std::exchange(m_descriptor, std::exchange(other.m_descriptor, -1)));
    return *this;
}

TcpSocket::~TcpSocket()
{
    if (m_descriptor >= 0)
        close(m_descriptor);
}

int TcpSocket::Port() const
{
    sockaddr_in address{};
    socklen_t size = sizeof address;
    // Asks the system, since a socket bound to port 0 learns its number only from there.
    Checked(getsockname(m_descriptor, reinterpret_cast<sockaddr*>(&address), &size), "getsockname");
    return ntohs(address.sin_port);
}

TcpSocket TcpSocket::Accept() const
{
    _AwaitInput();
    TcpSocket peer(Checked(accept4(m_descriptor, nullptr, nullptr, SOCK_CLOEXEC), "accept"));
    // Small answers go out at once and are not held back to be merged with later ones.
    SwitchOn(peer.m_descriptor, IPPROTO_TCP, TCP_NODELAY);
    return peer;
}

void TcpSocket::Send(std::string_view bytes) const
{
    while (!bytes.empty()) {
        // Without MSG_NOSIGNAL, writing to a peer that has gone would raise SIGPIPE and end the
        // process. send may also take only part of the bytes, hence the loop.
        const ssize_t sent = send(m_descriptor, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        if (sent < 0)
            return;
        bytes.remove_prefix(sent);
    }
}

std::string TcpSocket::Receive() const
{
    _AwaitInput();
    std::array<char, RECEIVE_SIZE> bytes;
    const ssize_t size = recv(m_descriptor, bytes.data(), bytes.size(), 0);
    return size > 0 ? std::string(bytes.data(), size) : std::string();
}

std::string TcpSocket::ReceiveUntil(std::string_view ending) const
{
    std::string bytes;
    // The ending is compared with the tail of all that has come, so it is found even when split
    // over two reads.
    while (ending.empty() || !bytes.ends_with(ending)) {
        const std::string more = Receive();
        if (more.empty())
            break;
        bytes += more;
    }
    return bytes;
}

void TcpSocket::_AwaitInput() const
{
    pollfd watched{.fd = m_descriptor, .events = POLLIN, .revents = 0};
    // A result of 0 is the timeout. A peer that hangs up also wakes poll, which lets Receive
    // report the stream's end.
    if (Checked(poll(&watched, 1, std::chrono::milliseconds(PATIENCE).count()), "poll") == 0)
        throw std::runtime_error("Nothing came from the client.");
}

} // namespace support
