// The socket agent and the connection, without a player.

#include "core/game/vynUtil.h"
#include "core/play/vynResponse.h"
#include "net/Servers.h"
#include "net/socket/vynAsyncSocket.h"
#include "net/socket/vynSocketConnection.h"

#include <thread>

namespace net {
namespace {

using support::TcpSocket;
using testing::ElementsAre;
using testing::HasSubstr;

// Despite its wording, this is what the agent reports after a test has called close() on it.
constexpr char CLOSED_BY_US[] = "PLAYER_DATA CLOSED Connection closed due to error";
// Ends the events of a vynSocketConnection that is shut down; the tests that drive a bare agent do
// not expect it.
constexpr char WRITER_ENDED[] = "PLAYER_DATA CLOSED Connection CLOSED";

class SocketTest : public testing::Test
{
protected:
    SocketTest()
    {
        // Each response becomes one line of type, result and text, such as "PLAYER_DATA OK A", so
        // tests compare whole events as strings.
        m_handler.Bind(vynEVT_CONNECTION_RESPONSE, [this](vynResponseEvent& event) {
            const vynResponse& response = event.GetResponse();
            m_events.push_back((vynUtil::RequestTypeToString(response.type) + ' ' +
                                vynUtil::ResultToStr(response.code) + ' ' + response.GetText())
                                   .utf8_string());
        });
    }

    /// The test runs the agent's I/O context itself.
    vynAsyncSocket& Agent(std::initializer_list<int> ports)
    {
        std::vector<asio::ip::tcp::endpoint> endpoints;
        for (const int port : ports)
            endpoints.emplace_back(asio::ip::address_v4::loopback(), port);
        // The ports are tried in the order given. The agent refers to m_io and m_handler, so it is
        // declared after both and destroyed before them.
        return m_agent.emplace(
            m_io, vynAsyncSocket::Endpoints::create(endpoints.begin(), endpoints.end(), "", ""),
            &m_handler);
    }

    const Texts& Events()
    {
        // The condition holds at once; the call is there to handle events already posted, which
        // would otherwise not be in m_events yet.
        EXPECT_TRUE(support::WaitUntil([] { return true; }));
        return m_events;
    }

    static bool Add(vynConnection& connection, vynRequestType type)
    {
        return connection.AddRequest(std::make_unique<vynRequest>(type));
    }

    Texts m_events;
    wxEvtHandler m_handler;
    TcpSocket m_listener = TcpSocket::Listen();
    TcpSocket m_refuser = TcpSocket::Reserve();
    asio::io_context m_io;
    std::optional<vynAsyncSocket> m_agent;
};

// All is written and closed before the I/O context runs, so the texts must survive two refusals,
// and the close must wait for them.
TEST_F(SocketTest, TextsWaitInOrderUntilAnEndpointAccepts)
{
    vynAsyncSocket& agent = Agent({m_refuser.Port(), m_refuser.Port(), m_listener.Port()});
    for (const char* text : {"one ", "two ", "three"})
        agent.write(text);
    agent.close();

    // The thread is joined at the end of the test, so run() has to return by itself: an agent that
    // kept work pending would block here.
    const std::jthread ioThread([this] { m_io.run(); });
    EXPECT_EQ(m_listener.Accept().ReceiveUntil(), "one two three");
    AWAIT(!m_events.empty());
    EXPECT_THAT(m_events, ElementsAre(CLOSED_BY_US));
}

TEST_F(SocketTest, OnlyTheLastRefusalIsReported)
{
    Agent({m_refuser.Port(), m_refuser.Port()}).write("never sent");
    m_io.run();
    EXPECT_THAT(Events(), ElementsAre("LOGIN CLOSED Fail to establish connection"));
}

// Messages end at an empty line, of which one newline is left over for the next message. After "A"
// the rest is "\nB\n", hence the second text "\nB".
TEST_F(SocketTest, AMessageIsPostedWhenItsLastNewlineComesAlone)
{
    Agent({m_listener.Port()});
    const std::jthread ioThread([this] { m_io.run(); });
    TcpSocket peer = m_listener.Accept();

    peer.Send("A\n\nB\n");
    // Waiting here makes sure that the last newline is read separately and not together with
    // "B\n".
    AWAIT(m_events.size() == 1);
    peer.Send("\n");
    AWAIT(m_events.size() == 2);
    peer = {};
    AWAIT(m_events.size() == 3);
    EXPECT_THAT(m_events, ElementsAre("PLAYER_DATA OK A", "PLAYER_DATA OK \nB",
                                      "PLAYER_DATA CLOSED Connection closed (EOF)"));
}

// Each message uses up one newline but needs two, so 50,001 newlines make 50,000 empty messages.
// The EOF is the one event more.
TEST_F(SocketTest, AFloodIsReadNoFasterThanItIsHandled)
{
    constexpr std::size_t MESSAGES = 50'000;
    Agent({m_listener.Port()});
    m_listener.Accept().Send(std::string(MESSAGES + 1, '\n'));
    // Runs what is ready on this thread, where no event is handled meanwhile. An agent that read
    // on regardless would post nearly the whole flood.
    m_io.poll();
    EXPECT_LT(Events().size(), MESSAGES / 2);

    const std::jthread ioThread([this] { m_io.run(); });
    AWAIT(m_events.size() == MESSAGES + 1);
    EXPECT_THAT(m_events.back(), HasSubstr("EOF"));
}

// The connection stays in the listener's backlog and nobody reads from it, so the write cannot
// finish and close() has to give it up.
TEST_F(SocketTest, APeerThatDoesNotReadCannotHoldUpTheClose)
{
    constexpr std::size_t MORE_THAN_THE_SYSTEM_BUFFERS = 32'000'000;
    vynAsyncSocket& agent = Agent({m_listener.Port()});
    agent.write(std::string(MORE_THAN_THE_SYSTEM_BUFFERS, 'x'));
    agent.close();

    m_io.run_for(support::PATIENCE);
    // True only if the context ran out of work; when run_for ends because the time is up, it is
    // false.
    EXPECT_TRUE(m_io.stopped());
    EXPECT_THAT(Events(), testing::UnorderedElementsAre(
                              CLOSED_BY_US, "PLAYER_DATA CLOSED Connection closed while writing"));
}

// Closing a TCP socket with unread input can reset the connection and lose bytes still on their
// way, so the agent must cope with input while it closes.
TEST_F(SocketTest, APeerThatTalksDuringTheCloseStillGetsEverything)
{
    constexpr std::size_t MORE_THAN_THE_PEER_BUFFERS = 400'000;
    vynAsyncSocket& agent = Agent({m_listener.Port()});
    TcpSocket peer = m_listener.Accept();
    agent.write(std::string(MORE_THAN_THE_PEER_BUFFERS, 'x'));
    agent.close();
    m_io.poll();

    peer.Send("still talking");
    const std::jthread ioThread([this] { m_io.run(); });
    EXPECT_EQ(peer.ReceiveUntil().size(), MORE_THAN_THE_PEER_BUFFERS);
    // Hangs up before ioThread is joined, since the agent may still be waiting for the peer's end.
    peer = {};
}

TEST_F(SocketTest, ALogoutEndsTheWriterAndStartMakesANewOne)
{
    vynSocketConnection connection({LOOPBACK, m_listener.Port()}, &m_handler);
    EXPECT_FALSE(Add(connection, vynREQUEST_LOGIN));

    // The second round shows that Start works again after Shutdown. NEW comes after the logout and
    // must not reach the server.
    for (int life = 0; life < 2; ++life) {
        connection.Start();
        EXPECT_FALSE(connection.IsConnected());
        for (const auto type :
             {vynREQUEST_LOGIN, vynREQUEST_LIST, vynREQUEST_LOGOUT, vynREQUEST_NEW})
            Add(connection, type);

        EXPECT_EQ(m_listener.Accept().ReceiveUntil(), "op=LOGIN\nop=LIST\nop=LOGOUT\n");
        connection.Shutdown();
        EXPECT_THAT(Events(), ElementsAre(CLOSED_BY_US, WRITER_ENDED));
        m_events.clear();
    }
}

// LOGIN and LIST each fail with an event and a log entry of their own; LOGOUT makes no attempt and
// just ends the writer.
TEST_F(SocketTest, EachRequestButTheLogoutTriesAnUnknownHostAgain)
{
    support::LogCapture log;
    vynSocketConnection connection({UNKNOWN_HOST, 80}, &m_handler);
    connection.Start();
    for (const auto type : {vynREQUEST_LOGIN, vynREQUEST_LIST, vynREQUEST_LOGOUT})
        Add(connection, type);
    connection.Shutdown();

    EXPECT_THAT(
        Events(),
        ElementsAre(testing::MatchesRegex(
                        R"(LOGIN ERR Exception \[.+\] when connect to \[unknown..host:80\])"),
                    HasSubstr("LIST ERR Exception"), WRITER_ENDED));
    EXPECT_THAT(log.Messages(), testing::AllOf(testing::SizeIs(2),
                                               testing::Each(HasSubstr("Connect: Exception ["))));
}

} // namespace
} // namespace net
