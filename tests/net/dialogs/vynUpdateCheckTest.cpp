/*
 * Checks the way from a downloads page to the version offered to the user. The scan for links and
 * the choice by operating system are tested as plain functions, and the whole check runs over a
 * socket against a local server. There, Start sends the request, the test plays the server's part,
 * and the response event leads to Finish, whose result AwaitResult waits for.
 */
#include "net/dialogs/vynUpdateCheck.h"

#include "WebServer.h"
#include "core/play/vynResponse.h"
#include "support/EventPump.h"
#include "support/LogCapture.h"

#include <gmock/gmock.h>

#include <optional>

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

TEST(Downloads, AreFoundInThePagesOrder)
{
    // A link starts with the given prefix. The version runs to the next hyphen, one letter after
    // it tells the system, and the address runs to the closing quote or the end of the page. So
    // "f/V-1.5-Linux.tgz" gives "1.5" and "L", while the link text "V-9-L" lacks the "f/" and is
    // passed over.
    const struct
    {
        const char* name;
        const char* page;
        std::vector<VersionInfo> downloads;
    } cases[] = {
        {"no link", "<html>-\"</html>", {}},
        {"two links",
         R"(<a href="f/V-2.0-S.exe">V-9-L</a> <a href="f/V-1.5-Linux.tgz">)",
         {{"2.0", "S", "f/V-2.0-S.exe"}, {"1.5", "L", "f/V-1.5-Linux.tgz"}}},
        {"no hyphen ends the scan", R"("f/V-1-O" "f/V-2.zip")", {{"1", "O", "f/V-1-O"}}},
        {"no closing quote", "f/V-1-L.tgz f/V-2-L", {{"1", "L", "f/V-1-L.tgz f/V-2-L"}}},
        {"cut off after the hyphen", "f/V-1-", {{"1", "", "f/V-1-"}}},
    };
    for (const auto& row : cases)
        EXPECT_EQ(vynFindDownloads(row.page, "f/V-"), row.downloads) << row.name;
}

TEST(Downloads, TheFirstForTheSystemIsChosen)
{
    // "S" serves Windows and "O" macOS. Of the two for macOS the earlier wins in spite of its
    // lower version, and Linux, which has none, gets an empty VersionInfo.
    const std::vector<VersionInfo> downloads{{"1", "S", "s"}, {"2", "O", "o"}, {"3", "O", "o"}};

    EXPECT_EQ(vynChooseDownload(downloads, wxOS_WINDOWS_NT).version, "1");
    EXPECT_EQ(vynChooseDownload(downloads, wxOS_MAC_OSX_DARWIN).version, "2");
    EXPECT_EQ(vynChooseDownload(downloads, wxOS_UNIX_LINUX), VersionInfo());
}

class UpdateCheck : public testing::Test
{
protected:
    void Start(const WebServer& server)
    {
        // Bound before the check exists, so that no response can come too early. The first
        // response decides; Finish is not called for a later one.
        handler.Bind(vynEVT_CONNECTION_RESPONSE, [this](vynResponseEvent& event) {
            if (!latest)
                latest = check->Finish(event.GetResponse());
        });
        check.emplace(WebServer::HOST, server.Port(), handler);
    }

    VersionInfo AwaitResult()
    {
        // If the wait fails, the test goes on with an empty result instead of an exception from
        // the empty optional.
        EXPECT_TRUE(support::WaitUntil([this] { return latest.has_value(); }));
        return latest.value_or(VersionInfo());
    }

    support::LogCapture log;
    // Declared before check and so destroyed after it, since the check is given this handler.
    wxEvtHandler handler;
    std::optional<vynUpdateCheck> check;
    std::optional<VersionInfo> latest;
};

TEST_F(UpdateCheck, ReadsTheWholeReply)
{
    WebServer server;
    Start(server);
    EXPECT_EQ(server.AwaitRequest(), "GET /p/vynmarch/downloads/list HTTP/1.1\r\n"
                                     "Host: 127.0.0.1\r\nConnection: close\r\n\r\n");
    // The first link is for another system, and the blank line after it must not pass for the end
    // of the reply. The wanted link follows 100'000 blanks later, and only the hang-up ends the
    // reply. Expecting "L" ties the test to Linux.
    server.Send("HTTP/1.1 200 OK\r\n\r\n" + WebServer::LinkTo("3.0-S.exe") + "\n\n");
    server.Send(std::string(100'000, ' ') + WebServer::LinkTo("2.1-L.tgz"));
    server.HangUp();

    EXPECT_EQ(AwaitResult(), (VersionInfo{"2.1", "L", WebServer::UrlOf("2.1-L.tgz")}));
    EXPECT_THAT(log.Messages(), testing::IsEmpty());
}

TEST_F(UpdateCheck, WarnsOfARefusedConnection)
{
    const WebServer server(/*listening=*/false);
    Start(server);

    EXPECT_EQ(AwaitResult(), VersionInfo());
    EXPECT_THAT(log.Messages(), ElementsAre(HasSubstr("Fail to establish connection")));
}

TEST_F(UpdateCheck, HangsUpOnAReplyWithoutEnd)
{
    WebServer server;
    Start(server);
    server.AwaitRequest();
    server.Send(WebServer::LinkTo("2.1-L.tgz"));
    const std::string filler(vynMAX_MESSAGE_SIZE / 4, ' ');
    std::size_t sent = 0;
    // Ends when a send fails because the client has hung up. The bound of four times the maximum
    // keeps the test finite if the client never does.
    while (sent < 4 * vynMAX_MESSAGE_SIZE && server.Send(filler))
        sent += filler.size();
    server.HangUp();

    // The link came before the excess, so it still counts although the connection ended in an
    // error.
    EXPECT_EQ(AwaitResult().version, "2.1");
    EXPECT_THAT(log.Messages(), ElementsAre(HasSubstr("Connection closed due to error")));
}

TEST_F(UpdateCheck, EndsWithItsOwnerWhileTheServerIsSilent)
{
    WebServer server;
    Start(server);
    server.AwaitRequest();
    // Destroying the check with its request unanswered has to close the connection, which the
    // server then notices.
    check.reset();

    EXPECT_TRUE(server.AwaitClientsHangUp());
}

} // namespace
