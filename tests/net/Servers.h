// What the network tests share: the two kinds of server, a user, and a server played by the test.
#pragma once

#include "core/site/vynSiteManager.h"
#include "support/EventPump.h"
#include "support/FakeShell.h"
#include "support/LogCapture.h"
#include "support/servers/StandInServer.h"

#include <gmock/gmock.h>

#include <algorithm>

/// Handles events until the condition holds; ends the calling function when it never does.
#define AWAIT(condition) ASSERT_TRUE(support::WaitUntil([&] { return bool(condition); }))

namespace net {

using Texts = std::vector<std::string>;
using support::Protocol;

inline constexpr char LOOPBACK[] = "127.0.0.1";

/// A name with an empty label, which the resolver rejects without asking anybody.
inline constexpr char UNKNOWN_HOST[] = "unknown..host";

/// A Chesscape frame, in which "|" stands for the field separator.
inline std::string Frame(std::string command)
{
    std::replace(command.begin(), command.end(), '|', '\x10');
    return "\x02\x10" + command + "\x10\x03";
}

/// One person's program, without its windows.
class User : public support::FakeShell
{
public:
    void Connect(Protocol protocol, const vynServerAddress& address, const wxString& name = "me",
                 const wxString& password = "secret")
    {
        CreateSite(protocol == Protocol::Kestrion ? vynSITE_TYPE_REMOTE : vynSITE_TYPE_CHESSCAPE,
                   address, name, password)
            ->Connect();
    }

    vynLocalPlayer& Player() const { return *Site()->GetLocalPlayer(); }
    vynTable& Table(const wxString& id = "1") const { return *Site()->FindTable(id); }

    bool Saw(const std::string& event, const wxString& tableId = "1") const
    {
        return Board(tableId) != nullptr && Board(tableId)->Saw(event);
    }
};

/// The user "me" and a server whose every byte the test sends itself.
class ScriptedServerTest : public testing::Test
{
protected:
    /// Returns with the login request read and not answered.
    void Connect(Protocol protocol)
    {
        m_protocol = protocol;
        m_user.Connect(protocol, {LOOPBACK, m_listener.Port()});
        m_server = m_listener.Accept();
        m_login = m_server.ReceiveUntil(IsKestrion() ? "\n" : "\x03");
    }

    void LogIn(Protocol protocol)
    {
        Connect(protocol);
        Send({IsKestrion() ? "op=LOGIN&code=0&content=me;1600" : "login=me|1600|O"});
        AWAIT(m_user.onlinePlayers.contains("me"));
    }

    /// The user comes to sit Red at table 1, against "bob".
    void SitDown(Protocol protocol)
    {
        LogIn(protocol);
        if (IsKestrion()) {
            Say({"op=I_TABLE&code=0&content=1;0;0;60/30/5;60/30/5;60/30/5;me;1600;bob;1400"});
        } else {
            Say({"show=1|0|T|60000|5000|0|me 1600 bob 1400"});
            m_user.Site()->OnLocalRequest_JOIN("1");
            m_server.ReceiveUntil("\x03");
            Say({"tCmd=Settings|0|0|T|60000|5000|me|60000|bob|60000"});
        }
        ASSERT_TRUE(m_user.Saw("join bob 1400 Black"));
        Events().clear();
    }

    /// What the user can ask of a table and its players: a draw offered, accepted and declined,
    /// a message, information, an invitation and a private message, each with text to escape.
    void AskTheTableAndItsPlayers(vynTable& table) const
    {
        table.OnDrawCommand_FromBoard();
        table.OnDrawResponse_FromBoard(true);
        table.OnDrawResponse_FromBoard(false);
        table.OnMessage_FromBoard(wxString::FromUTF8("将&"));
        table.OnPlayerInfoRequest_FromBoard("bob");
        table.OnPlayerInviteRequest_FromBoard("bob");
        m_user.Player().SendPrivateMessage("bob", "100% a;b");
    }

    /// Frames the messages and sends them in one piece.
    void Send(const Texts& messages) const
    {
        std::string bytes;
        for (const std::string& message : messages)
            bytes += IsKestrion() ? message + "\n\n" : Frame(message);
        m_server.Send(bytes);
    }

    /// Sends the messages and waits until the client has handled them.
    void Say(Texts messages)
    {
        messages.emplace_back(IsKestrion() ? "op=LOGIN&code=0&content=marker" : "login=marker");
        Send(messages);
        AWAIT(m_user.onlinePlayers.erase("marker") != 0);
    }

    /// Disconnects, and returns what the client has sent that the test has not read yet.
    std::string Disconnect()
    {
        m_user.Site()->Disconnect();
        std::string bytes = m_server.ReceiveUntil();
        m_server = {};
        return bytes;
    }

    bool IsKestrion() const { return m_protocol == Protocol::Kestrion; }
    Texts& Events() const { return m_user.Board("1")->events; }

    support::LogCapture m_log;
    User m_user;
    support::TcpSocket m_listener = support::TcpSocket::Listen();
    support::TcpSocket m_server; ///< Goes before the user, whose close then has no wait.
    std::string m_login;

private:
    Protocol m_protocol = Protocol::Kestrion;
};

inline const auto BOTH_PROTOCOLS = testing::Values(Protocol::Kestrion, Protocol::Chesscape);

inline std::string ProtocolName(const testing::TestParamInfo<Protocol>& info)
{
    return info.param == Protocol::Kestrion ? "Kestrion" : "Chesscape";
}

} // namespace net
