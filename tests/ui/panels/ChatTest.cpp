/*
 * Checks the chat panel on its own, then a private chat window together with its player. A sent
 * line leaves the panel as an event that travels up to the frame; in a private chat it ends in the
 * player's SendPrivateMessage, while received messages go from the player to the wall. Much of
 * this happens in the event loop, hence the waits before results are compared. Weak references
 * show when a window is really gone.
 */
#include "core/play/vynLocalPlayer.h"
#include "support/Windows.h"
#include "ui/panels/vynChatPanel.h"
#include "ui/panels/vynChatWindow.h"
#include "ui/panels/vynInputTextCtrl.h"
#include "ui/panels/vynWallOutput.h"

#include <gmock/gmock.h>
#include <wx/frame.h>
#include <wx/weakref.h>

#include <memory>

namespace {

using support::FindChild;
using support::WaitUntil;
using testing::ElementsAre;

// Searches inside the wall output first, because the input line is a text control too and could be
// found instead.
wxTextCtrl& WallIn(const wxWindow& window)
{
    return *FindChild<wxTextCtrl>(*FindChild<vynWallOutput>(window));
}

/// How the wall shows the first occurrence of a text.
std::string StyleOf(wxTextCtrl& wall, const wxString& text)
{
    wxTextAttr style;
    // Looks at the first character of the match alone, so a text must not occur earlier on the
    // wall in another role.
    wall.GetStyle(wall.GetValue().Find(text), style);
    const bool bold = style.HasFont() && style.GetFontWeight() == wxFONTWEIGHT_BOLD;
    return std::string(bold ? "bold" : "normal") +
           (style.GetTextColour() == *wxBLUE ? " blue" : "");
}

void Send(const wxWindow& window, const wxString& line)
{
    // ChangeValue sets the text without sending a text event, unlike typing.
    FindChild<vynInputTextCtrl>(window)->ChangeValue(line);
    support::PressButton(window, vynChatPanel::ID_BUTTON_SEND);
}

// The frame hears the panel's event because command events propagate to parent windows. The wall
// and the input are looked up during construction, so the panel must be declared before them.
class ChatPanel : public testing::Test
{
protected:
    ChatPanel()
    {
        frame.Bind(vynEVT_CHAT_INPUT_ENTER, [this](wxCommandEvent& event) {
            sent.push_back(event.GetString().utf8_string());
        });
    }

    wxFrame frame{nullptr, wxID_ANY, "chat"};
    vynChatPanel* panel = new vynChatPanel(&frame, wxID_ANY, "Messages", "me");
    wxTextCtrl& wall = WallIn(frame);
    wxTextCtrl& input = *FindChild<vynInputTextCtrl>(frame);
    std::vector<std::string> sent;
};

TEST_F(ChatPanel, OnlySendersStandOutOnTheWall)
{
    panel->OnMessageFrom("ann", "hello", /*highlight=*/true);
    // Without a sender there is no prefix, and the highlight has nothing to mark, so the text
    // stays normal.
    panel->OnMessageFrom({}, "two\nlines", /*highlight=*/true);
    Send(frame, "hi");

    EXPECT_EQ(wall.GetValue(), "ann: hello\ntwo\nlines\nme: hi\n");
    EXPECT_EQ(StyleOf(wall, "ann"), "bold blue");
    EXPECT_EQ(StyleOf(wall, "me"), "bold");
    for (const char* message : {"hello", "two", "hi"})
        EXPECT_EQ(StyleOf(wall, message), "normal") << message;
}

TEST_F(ChatPanel, ClearAllLeavesTheInputAlone)
{
    panel->OnMessageFrom("ann", "hello");
    input.ChangeValue("draft");
    support::PressButton(*FindChild<vynWallOutput>(frame), wxID_ANY);

    EXPECT_EQ(wall.GetValue(), "");
    EXPECT_EQ(input.GetValue(), "draft");
}

TEST_F(ChatPanel, ThePlaceholderIsNeitherSentNorMixedIntoTyping)
{
    ASSERT_TRUE(support::ShowAndWait(frame));
    EXPECT_EQ(input.GetHint(), "[Type your message here]");
    // Pressing Send on an untouched input must send nothing; otherwise the hint would show up in
    // the list before "hi".
    support::PressButton(frame, vynChatPanel::ID_BUTTON_SEND);

    input.SetFocus();
    ASSERT_TRUE(support::InputAt(support::CentreOf(frame), {"key", "h", "i", "Return"}));

    ASSERT_TRUE(WaitUntil([&] { return !sent.empty(); }));
    EXPECT_THAT(sent, ElementsAre("hi"));
    EXPECT_EQ(wall.GetValue(), "me: hi\n");
    EXPECT_EQ(input.GetValue(), "");
}

TEST_F(ChatPanel, AClickSelectsWhatWasTyped)
{
    ASSERT_TRUE(support::ShowAndWait(frame));
    input.ChangeValue("draft");
    ASSERT_TRUE(support::InputAt(support::CentreOf(input), {"click", "1"}));

    // The hint vanishes once the click has arrived, so this wait comes before the selection is
    // examined.
    EXPECT_TRUE(WaitUntil([&] { return input.GetHint().empty(); }));
    EXPECT_EQ(input.GetStringSelection(), "draft");
}

// Plays the part of the prompts, so the player's request for a chat window ends in
// CreateChatWindow, which keeps a weak reference to the newest window. The player is declared
// after the frame and the list, and is therefore destroyed before both.
class PrivateChat : public testing::Test, public vynPrompts
{
protected:
    // Records the outgoing message instead of passing it on, and reports success.
    class Player : public vynLocalPlayer
    {
    public:
        explicit Player(std::vector<std::string>& sent) : vynLocalPlayer("me"), m_sent(sent) {}

        vynResult SendPrivateMessage(const wxString& playerId, const wxString& message) override
        {
            m_sent.push_back((playerId + " < " + message).utf8_string());
            return vynRC_OK;
        }

    private:
        std::vector<std::string>& m_sent;
    };

    PrivateChat()
    {
        player->SetPrompts(this);
        player->CreatePrivateChatWith("ann");
    }

    void ShowMessage(const wxString&, const wxString&, Icon) override {}

    vynChatView* CreateChatWindow(const wxString& title, vynLocalPlayer& localPlayer,
                                  const wxString& otherId) override
    {
        window = new vynChatWindow(frame.get(), title, localPlayer, otherId);
        return window;
    }

    std::vector<std::string> sent;
    std::unique_ptr<wxFrame> frame = std::make_unique<wxFrame>(nullptr, wxID_ANY, "main");
    std::unique_ptr<Player> player = std::make_unique<Player>(sent);
    wxWeakRef<vynChatWindow> window;
};

TEST_F(PrivateChat, TalksToOnePartnerAndMarksOtherSenders)
{
    player->OnPrivateMessageReceived("ann", "hello");
    // Ids are case-sensitive: "Ann" is not the partner "ann", so her name is marked with
    // asterisks.
    player->OnPrivateMessageReceived("Ann", "psst");
    Send(*window, "hi");

    ASSERT_TRUE(WaitUntil([&] { return !sent.empty(); }));
    EXPECT_THAT(sent, ElementsAre("ann < hi"));
    wxTextCtrl& wall = WallIn(*window);
    EXPECT_EQ(wall.GetValue(), "ann: hello\n***Ann: psst\nme: hi\n");
    for (const char* sender : {"ann", "***Ann", "me"})
        EXPECT_EQ(StyleOf(wall, sender), "bold blue") << sender;
}

TEST_F(PrivateChat, AClosedWindowIsDestroyedWithoutDisturbingItsSuccessor)
{
    const wxWeakRef<vynChatWindow> first = window;
    first->Close();
    // The closed window still exists at this point, yet the message must open a new one. When the
    // old window is destroyed later, the player must keep its link to the new one, so "two" lands
    // below "one".
    player->OnPrivateMessageReceived("bob", "one");
    ASSERT_TRUE(WaitUntil([&] { return !first; }));
    player->OnPrivateMessageReceived("bob", "two");

    EXPECT_EQ(WallIn(*window).GetValue(), "bob: one\nbob: two\n");
}

TEST_F(PrivateChat, GoesWithItsPlayerAndDropsAPendingLine)
{
    Send(*window, "too late");
    // The line has been entered but not yet delivered when its player goes. It must be dropped,
    // and the window has to close as well.
    player.reset();

    EXPECT_TRUE(WaitUntil([&] { return !window; }));
    EXPECT_THAT(sent, testing::IsEmpty());
}

TEST_F(PrivateChat, ThePlayerForgetsAWindowThatWentWithItsParent)
{
    // Assigning the new frame deletes the old one and its chat window with it. The player must
    // notice this, as the next chat would otherwise use a dead window.
    frame = std::make_unique<wxFrame>(nullptr, wxID_ANY, "another");
    ASSERT_FALSE(window);

    player->CreatePrivateChatWith("bob");
    EXPECT_TRUE(window);
}

} // namespace
