// The board views on real tables, whose players note their requests instead of sending them.

#include "core/game/vynReferee.h"
#include "core/play/RecordingConnection.h"
#include "core/play/vynAIPlayer.h"
#include "core/play/vynLocalPlayer.h"
#include "core/play/vynPracticeTable.h"
#include "core/site/vynSiteFlags.h"
#include "support/LogCapture.h"
#include "support/MemoryConfig.h"
#include "support/Windows.h"
#include "ui/board/BoardMouse.h"
#include "ui/board/Pixels.h"
#include "ui/board/vynPracticeBoard.h"
#include "ui/dialogs/vynOptionDialog.h"
#include "ui/panels/vynChatPanel.h"
#include "ui/panels/vynWallOutput.h"

#include <gmock/gmock.h>
#include <wx/app.h>
#include <wx/checkbox.h>
#include <wx/frame.h>
#include <wx/slider.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <utility>

namespace {

using support::FindChild;
using support::PressButton;
using support::WaitUntil;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::IsEmpty;

// Goes depth first, each window before its own children, in the order in which wxWidgets lists
// them. The settings test picks the time fields by index and Row joins its labels in this order.
template <class Window>
void CollectChildren(const wxWindow& parent, std::vector<Window*>& found)
{
    for (wxWindow* child : parent.GetChildren()) {
        if (auto* window = dynamic_cast<Window*>(child))
            found.push_back(window);
        CollectChildren(*child, found);
    }
}

template <class Window>
std::vector<Window*> ChildrenOf(const wxWindow& parent)
{
    std::vector<Window*> found;
    CollectChildren(parent, found);
    return found;
}

/// Acts as the user in the next modal dialog, once that is open.
void InNextDialog(const std::function<void(wxDialog&)>& action)
{
    // A modal dialog blocks the code that opens it, so the action has to be queued beforehand; the
    // dialog's own event loop then runs it. By that time the dialog is the newest top-level
    // window. The cast throws if that window is not a dialog.
    wxTheApp->CallAfter(
        [action] { action(dynamic_cast<wxDialog&>(*wxTopLevelWindows.GetLast()->GetData())); });
}

// A frame with one view on one table, for either kind of table. The user's player writes its
// requests to m_sent, while the tests act as the network by calling the table's methods directly.
template <class Table, class View>
class TableWindow : public testing::Test
{
protected:
    TableWindow()
    {
        // Comes before the board is set, so these settings leave no lines in the chat that tests
        // read later. They show as 20:00, 4:00 and 0:20.
        m_table->OnUpdate_FromPlayer(nullptr, vynGAME_TYPE_RATED, {1200, 240, 20});
        m_me.SetConnection(std::make_unique<RecordingConnection>(m_sent));
        m_view =
            new View(m_frame, "1", m_table->GetReferee(), m_table, "me", "", *wxBLACK, *wxWHITE,
                     wxDefaultPosition, wxDefaultSize, vynBOARD_FEATURE_ALL, m_config);
        m_view->ShowUI();
        m_view->EnableSound(false);
        m_table->SetBoard(m_view);
        EXPECT_TRUE(support::ShowAndWait(*m_frame));
        // The size that the resizing test calls the default; it gives cells of 44 pixels.
        Resize({666, 586});
    }
    ~TableWindow() override { Close(); }

    // May run more than once, as a test, TearDown and the destructor all call it: the exchange
    // leaves a null frame, and deleting that does nothing.
    void Close()
    {
        m_table->OnClose_FromSystem();
        delete std::exchange(m_frame, nullptr);
    }

    void Resize(const wxSize& size)
    {
        m_frame->SetClientSize(size);
        m_frame->Layout();
    }

    vynCoreBoard& Board() const { return *FindChild<vynCoreBoard>(*m_view); }
    void Drag(const std::string& move) const { BoardMouse(Board()).Drag(move); }
    // Empties the list as well, so the next check covers only what has been sent since.
    std::vector<std::string> TakeSent() { return std::exchange(m_sent, {}); }

    template <class Panel>
    std::string TextOf() const
    {
        return FindChild<wxTextCtrl>(*FindChild<Panel>(*m_view))->GetValue().utf8_string();
    }

    /// The labels of the seat's row above or below the drawn board, from the left.
    std::string Row(wxDirection side) const
    {
        const wxRect board = Board().GetRect();
        wxString text;
        for (const wxStaticText* label : ChildrenOf<wxStaticText>(*m_view)) {
            const wxWindow& box = *label->GetParent();
            // A seat's row is a box directly in the view that starts left of the board's right
            // edge, which leaves out the panels at the side. Whether it starts above the board
            // decides between top and bottom.
            if (box.GetParent() == m_view && box.GetPosition().x < board.GetRight() &&
                (box.GetPosition().y < board.y) == (side == wxTOP))
                text += (text.empty() ? "" : " ") + label->GetLabelText();
        }
        return text.utf8_string();
    }

    support::LogCapture m_log;
    support::MemoryConfig m_config;
    // Declared before the table and the player, so that it outlives the connections that write to
    // it.
    std::vector<std::string> m_sent;
    std::shared_ptr<Table> m_table =
        std::make_shared<Table>(nullptr, "7", std::make_shared<vynReferee>());
    vynLocalPlayer m_me{"me"};
    wxFrame* m_frame = new wxFrame(nullptr, wxID_ANY, "");
    // Belongs to m_frame and is deleted with it, unless a test destroys it earlier.
    View* m_view;
};

class BoardView : public TableWindow<vynTable, vynBoard>
{
protected:
    void SeatBoth()
    {
        m_me.JoinTableAs(m_table, vynCOLOR_RED);
        m_other.JoinTableAs(m_table, vynCOLOR_BLACK);
    }

    /// The ids of the buttons that the user can press, apart from those that always work.
    std::vector<int> OfferedButtons() const
    {
        // Runs the update handlers now; otherwise the buttons would change only when the program
        // is next idle.
        m_view->UpdateWindowUI(wxUPDATE_UI_RECURSE);
        std::vector<int> offered;
        // Relies on consecutive ids, each with a window in the view, since the result is
        // dereferenced unchecked.
        for (int id = vynBoard::ID_BUTTON_RED; id <= vynBoard::ID_BUTTON_RESET; ++id) {
            const wxWindow& button = *m_view->FindWindow(id);
            if (button.IsShown() && button.IsEnabled() && id != vynBoard::ID_BUTTON_REVERSE &&
                id != vynBoard::ID_BUTTON_OPTIONS)
                offered.push_back(id);
        }
        return offered;
    }

    // The base class's destructor would come too late: m_other is destroyed before it runs, while
    // the table may still have him seated.
    void TearDown() override { Close(); }

    // wxWidgets takes a single ampersand in a label for a mnemonic mark, so the name would lose it
    // if it were passed on unescaped.
    vynPlayer m_other{"Tom&Jerry", vynPLAYER_TYPE_REMOTE, 1600};
};

TEST_F(BoardView, TheUsersSeatIsAlwaysTheLowerOne)
{
    m_me.JoinTableAs(m_table, vynCOLOR_RED);
    // Taking the other seat frees the first, which then shows "*" and turns up above the board
    // because the view is reversed.
    m_me.JoinTableAs(m_table, vynCOLOR_BLACK);
    EXPECT_TRUE(Board().IsViewReversed());
    EXPECT_EQ(Row(wxTOP), "* 20:00 4:00 0:20");
    EXPECT_EQ(Row(wxBOTTOM), "me (1500) 20:00 4:00 0:20");

    SeatBoth();
    m_table->OnScore_FromNetwork("Tom&Jerry", 1612);
    EXPECT_FALSE(Board().IsViewReversed());
    EXPECT_EQ(Row(wxTOP), "Tom&Jerry (1612) 20:00 4:00 0:20");

    m_table->OnLeave_FromNetwork(&m_other);
    EXPECT_EQ(Row(wxTOP), "* 20:00 4:00 0:20");
    // The user has been seated three times by now but is announced once: a change of seats is not
    // a new arrival.
    EXPECT_EQ(TextOf<vynWallOutput>(), "me joined\nTom&Jerry joined\nTom&Jerry left\n");
}

TEST_F(BoardView, AGameFromTakingASeatToTheReset)
{
    m_me.JoinTableAs(m_table, vynCOLOR_NONE);
    EXPECT_THAT(OfferedButtons(), ElementsAre(vynBoard::ID_BUTTON_RED, vynBoard::ID_BUTTON_BLACK));
    PressButton(*m_view, vynBoard::ID_BUTTON_RED);
    // The button has only sent a request. The user has no seat until SeatBoth plays the server's
    // part, so this drag must send nothing.
    Drag("1747");
    EXPECT_THAT(TakeSent(), ElementsAre(HasSubstr("op=JOIN&color=Red")));

    SeatBoth();
    Drag("1747");
    // A piece of Black's on Black's turn: the user cannot move it, and Black's move comes through
    // the table instead.
    Drag("1242");
    m_table->OnNewMove("7242");
    EXPECT_THAT(TakeSent(), ElementsAre(HasSubstr("op=MOVE&game_time=1200&move=1747")));
    EXPECT_THAT(OfferedButtons(),
                ElementsAre(vynBoard::ID_BUTTON_RESIGN, vynBoard::ID_BUTTON_DRAW));

    // The first move was sent with the full 1200 seconds, as the clocks start once both sides have
    // moved. Waiting for Red's clock to change makes sure that the next request carries less;
    // "game_time=119" matches 1190 to 1199 and so leaves room for a slow machine.
    ASSERT_TRUE(WaitUntil([&] { return Row(wxBOTTOM) != "me (1500) 20:00 4:00 0:20"; }));
    EXPECT_THAT(Row(wxTOP), EndsWith("20:00 4:00 0:20"));
    Drag("0908");
    PressButton(*m_view, vynBoard::ID_BUTTON_RESIGN);
    EXPECT_THAT(TakeSent(), ElementsAre(HasSubstr("game_time=119"), HasSubstr("op=RESIGN")));

    m_table->OnGameOver_FromNetwork(vynGAME_STATUS_BLACK_WIN, "Resigned");
    EXPECT_THAT(OfferedButtons(),
                ElementsAre(vynBoard::ID_BUTTON_LEAVE_RED, vynBoard::ID_BUTTON_RESET));

    m_table->OnGameReset_FromNetwork();
    m_table->OnUpdate_FromPlayer(nullptr, vynGAME_TYPE_SOLO, {600, 0, 5});
    EXPECT_EQ(Row(wxBOTTOM), "me (1500) 10:00 0:00 0:05");
    // The same opening move is accepted again, which shows that the reset has put the pieces back.
    Drag("1747");
    EXPECT_THAT(TakeSent(), ElementsAre(HasSubstr("move=1747")));
    EXPECT_EQ(TextOf<vynChatPanel>(), "***: Game Over. Tom&Jerry won. Resigned\n"
                                      "***: Game Reset\n"
                                      "***: Game-Type changed to Nonrated\n"
                                      "***: Timer changed to 600/0/5\n");
}

TEST_F(BoardView, PastMovesShowUpToTheFirstBadOneAndEarnNoTime)
{
    SeatBoth();
    // With a move time of 0, each live move would earn its player 5 seconds. The clock must still
    // read 10:00 after the past moves.
    m_table->OnUpdate_FromPlayer(nullptr, vynGAME_TYPE_RATED, {600, 0, 5});
    m_table->OnPastMoves({"1747", "1242"});
    const auto before = ScreenOf(Board());

    // The first move is played, the second cannot be parsed and ends the list, and so the third is
    // not tried: 0, 8 is occupied and 0, 1 stays empty.
    m_table->OnPastMoves({"0908", "5555", "0001"});
    EXPECT_FALSE(ScreenOf(Board()) == before);
    EXPECT_NE(Board().GetPieceAt({0, 8}), nullptr);
    EXPECT_EQ(Board().GetPieceAt({0, 1}), nullptr);
    EXPECT_THAT(Row(wxBOTTOM), HasSubstr("10:00"));
    EXPECT_THAT(m_log.Messages(), ElementsAre("OnPastMoves: Failed to parse Move-string [5555]."));
}

TEST_F(BoardView, TheBoardFollowsTheWindowBothWaysAndLeavesTheWallsTheirRoom)
{
    SeatBoth();
    const struct
    {
        const char* name;
        wxSize window;
        int cell;
    } cases[] = {
        {"large", {1200, 750}, 62},
        {"back to the default", {666, 586}, 44},
        {"tall and narrow", {666, 750}, 48},
        {"too small for any board", {300, 200}, 40},
        {"the size that it asks for", m_view->GetRequiredSize(), 44},
    };
    // The sizes are applied in turn to the same view, so the second row also shows that a board
    // which has grown shrinks again. The last size was asked for when the table was built, before
    // the first resize.
    for (const auto& row : cases) {
        Resize(row.window);
        EXPECT_EQ(Board().GetPointOf({1, 0}).x - Board().GetPointOf({0, 0}).x, row.cell)
            << row.name;
        EXPECT_GE(FindChild<vynChatPanel>(*m_view)->GetSize().x, 200) << row.name;
    }

    // With this picture the required size has to leave room for a board of 625 by 689 pixels.
    m_view->SetBackgroundImage("wood-large.png");
    m_view->Repaint();
    Resize(m_view->GetRequiredSize());
    EXPECT_EQ(Board().GetSize(), wxSize(625, 689));
}

TEST_F(BoardView, OnlyYesAnswersADrawOffer)
{
    SeatBoth();
    // The request returns only when its dialog has been answered, so each action is queued first.
    // The check at the top of a round covers the answer before it, which is why Yes comes last.
    for (const int answer : {wxID_NO, wxID_CANCEL, wxID_YES}) {
        EXPECT_THAT(m_sent, IsEmpty());
        InNextDialog([answer](wxDialog& dialog) { PressButton(dialog, answer); });
        m_table->OnDrawRequest_FromNetwork(&m_other);
    }
    // The accepted draw has ended the game, so this drag must not add a request.
    Drag("1747");
    EXPECT_THAT(m_sent, ElementsAre(HasSubstr("op=DRAW&draw_response=1")));
    EXPECT_THAT(TextOf<vynChatPanel>(), EndsWith("***: Tom&Jerry is offering a DRAW.\n"
                                                 "***: Accepted Draw request. Game drawn.\n"));
}

TEST_F(BoardView, ADrawOfferDoesNotOutliveItsGame)
{
    SeatBoth();
    // The game ends and a new one is set up while the question is still open, so the Yes that
    // follows belongs to a game that is gone. The drag afterwards shows that the new game still
    // takes moves and that no draw was sent.
    InNextDialog([this](wxDialog& dialog) {
        m_table->OnGameOver_FromNetwork(vynGAME_STATUS_BLACK_WIN, "Time is up.");
        m_table->OnGameReset_FromNetwork();
        PressButton(dialog, wxID_YES);
    });
    m_table->OnDrawRequest_FromNetwork(&m_other);
    Drag("1747");
    EXPECT_THAT(m_sent, ElementsAre(HasSubstr("op=MOVE")));
}

TEST_F(BoardView, TheSettingsAreSentOnlyWhenEveryTimeIsSound)
{
    SeatBoth();
    // Game time is entered in minutes, the others in seconds. 35791395 minutes is the first value
    // whose seconds exceed a 32-bit int, and 71582789 minutes would wrap round to a
    // harmless-looking 44 seconds. "%s" must come back in the message as it was typed. Text after
    // a number is ignored and a word counts as 0, so the last row is accepted as 600/0/5.
    const struct
    {
        std::array<const char*, 3> fields;
        const char* error;
    } cases[] = {
        {{"0", "60", "5"}, "Game Time [0] is invalid."},
        {{"35791395", "60", "5"}, "Game Time [35791395] is invalid."},
        {{"71582789", "60", "5"}, "Game Time [71582789] is invalid."},
        {{"10", "-1", "5"}, "Move Time [-1] is invalid."},
        {{"10", "60", "%s"}, "Free Time [%s] is invalid."},
        {{"10 min", "none", "5"}, nullptr},
    };
    InNextDialog([&](wxDialog& dialog) {
        const auto fields = ChildrenOf<wxTextCtrl>(dialog);
        EXPECT_EQ(fields[0]->GetValue() + "/" + fields[1]->GetValue() + "/" + fields[2]->GetValue(),
                  "20/240/20");
        EXPECT_TRUE(FindChild<wxCheckBox>(dialog)->GetValue());
        FindChild<wxCheckBox>(dialog)->SetValue(false);

        for (const auto& row : cases) {
            for (std::size_t index = 0; index < fields.size(); ++index)
                fields[index]->SetValue(row.fields[index]);
            PressButton(dialog, wxID_OK);
            // A bad time keeps the dialog open for the next row; the last row closes it.
            ASSERT_EQ(dialog.IsModal(), row.error != nullptr) << row.fields[0];
            if (row.error != nullptr) {
                EXPECT_EQ(m_log.Messages().back(), row.error);
            }
        }
    });
    PressButton(*m_view, vynBoard::ID_BUTTON_OPTIONS);
    EXPECT_THAT(m_sent, ElementsAre("op=UPDATE&itimes=600/0/5&pid=me&rated=0&tid=7"));
}

TEST_F(BoardView, AnObserverCannotSaveTheSettings)
{
    m_me.JoinTableAs(m_table, vynCOLOR_NONE);
    // A user without a seat may look at the settings, but the button that would send them is
    // disabled.
    InNextDialog([](wxDialog& dialog) {
        EXPECT_FALSE(dialog.FindWindow(wxID_OK)->IsEnabled());
        PressButton(dialog, wxID_CANCEL);
    });
    PressButton(*m_view, vynBoard::ID_BUTTON_OPTIONS);
    EXPECT_THAT(m_log.Messages(), IsEmpty());
}

TEST_F(BoardView, BothDialogsGoWhenTheTableClosesUnderThem)
{
    SeatBoth();
    InNextDialog([&](wxDialog& settings) {
        // Queued once more, so that the first action has returned before the draw request blocks.
        // The question then runs inside the settings dialog's loop, and closing the table has to
        // end both loops before the button press below returns.
        settings.CallAfter([&] {
            InNextDialog([&](wxDialog&) { Close(); });
            m_table->OnDrawRequest_FromNetwork(&m_other);
        });
    });
    PressButton(*m_view, vynBoard::ID_BUTTON_OPTIONS);

    // Counts the frame as well as the two dialogs.
    EXPECT_EQ(wxTopLevelWindows.GetCount(), 0U);
    EXPECT_THAT(m_sent, ElementsAre(HasSubstr("op=LEAVE")));
}

TEST_F(BoardView, AViewDestroyedMidDragIsForgottenByItsTable)
{
    SeatBoth();
    // Leaves the button down, so the board still has the mouse captured when the view is
    // destroyed. The table must drop its pointer too, as it outlives the view and is closed
    // afterwards.
    BoardMouse(Board()).Carry("1747");
    m_view->Destroy();
    EXPECT_EQ(m_table->GetBoard(), nullptr);
    EXPECT_EQ(wxWindow::GetCapture(), nullptr);
}

class PracticeView : public TableWindow<vynPracticeTable, vynPracticeBoard>
{
protected:
    PracticeView()
    {
        m_me.JoinTableAs(m_table, vynCOLOR_RED);
        auto engine = std::make_unique<vynAIPlayer>("engine");
        // The engine writes to the same list as the user's player, so tests see both in the order
        // of sending.
        engine->SetConnection(std::make_unique<RecordingConnection>(m_sent));
        // Nothing here keeps the engine; the table has it from the join on.
        engine.release()->JoinTableAs(m_table, vynCOLOR_BLACK);
    }

    void PlayWithSelf(bool on) const
    {
        wxCheckBox& box = *FindChild<wxCheckBox>(*m_view);
        box.SetValue(on);
        // SetValue changes the box without raising an event, so the command that a click would
        // cause is sent by hand.
        support::SendCommand(box, wxEVT_CHECKBOX);
    }
};

TEST_F(PracticeView, TheEngineCatchesUpWhenTheUserStopsPlayingBothSides)
{
    PlayWithSelf(true);
    for (const char* move : {"1747", "1242", "0908"})
        Drag(move);
    EXPECT_THAT(m_sent, IsEmpty());

    // The moves played so far are now passed to the engine, each marked as needing no reply. After
    // three of them it is Black's turn, so a request with an empty move follows, and the user's
    // drag of a Black piece is refused.
    PlayWithSelf(false);
    Drag("0001");
    EXPECT_THAT(m_sent, ElementsAre("op=MOVE&move=1747&reply=0", "op=MOVE&move=1242&reply=0",
                                    "op=MOVE&move=0908&reply=0", "op=MOVE&move="));
}

TEST_F(PracticeView, TheUserCannotAnswerInTheEnginesPlace)
{
    Drag("1747");
    // Playing both sides begins while the engine still owes its answer, so Black's move remains
    // the engine's and the drag to 4, 2 has no effect.
    PlayWithSelf(true);
    Drag("1242");
    EXPECT_EQ(Board().GetPieceAt({4, 2}), nullptr);

    m_table->OnNewMove("7242");
    // From 0, 9 to 1, 8 is a diagonal step, which that piece cannot make; it causes the message
    // checked at the end. The next two drags are valid and move Red and then Black, without a
    // request for either.
    Drag("0918");
    Drag("0908");
    Drag("0001");
    EXPECT_NE(Board().GetPieceAt({0, 1}), nullptr);
    EXPECT_THAT(m_sent, ElementsAre(HasSubstr("move=1747")));
    EXPECT_THAT(TextOf<vynWallOutput>(), EndsWith("***: Move is not valid.\n"));
}

TEST_F(PracticeView, TheSliderSendsEachNewLevelOnce)
{
    wxSlider& slider = *FindChild<wxSlider>(*m_view);
    // Dragging a slider reports the same value repeatedly, so repeats must not be sent. The 5
    // causes no request either and so has to be the level at the start.
    for (const int level : {5, 6, 6, 7, 7}) {
        wxScrollEvent event(wxEVT_SCROLL_THUMBTRACK, slider.GetId(), level);
        slider.ProcessWindowEvent(event);
    }
    EXPECT_THAT(m_sent, ElementsAre("op=AI_LEVEL&ai_level=6", "op=AI_LEVEL&ai_level=7"));
}

} // namespace
