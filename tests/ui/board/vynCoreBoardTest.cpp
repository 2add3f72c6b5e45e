/*
 * Drives a Chinese chess board window with simulated mouse input and direct calls, and judges it
 * by the moves and messages its owner receives, by a text picture of the pieces and by screen
 * pixels. The fixture is itself the board's owner and shares one referee with the board, so the
 * tests start a fresh game by resetting the referee and then the board. Moves are four digits,
 * column and row of the start, then of the target: "1747" goes from (1, 7) to (4, 7). The last
 * tests paint backgrounds into bitmaps, with no board involved.
 */
#include "ui/board/vynCoreBoard.h"

#include "core/game/vynReferee.h"
#include "support/LogCapture.h"
#include "support/Windows.h"
#include "ui/board/BoardMouse.h"
#include "ui/board/Pixels.h"
#include "ui/board/vynCustomBackground.h"
#include "ui/board/vynImageBackground.h"

#include <gmock/gmock.h>
#include <wx/dcmemory.h>
#include <wx/frame.h>
#include <wx/image.h>

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

/// Red's two cannons mate with the last of these moves.
const std::vector<std::string> s_quickMate{"1747", "0001", "4743", "0100", "7775", "0001", "7545"};

/// A pawn takes a pawn on (2, 4), and an elephant takes that one.
const std::vector<std::string> s_twoCapturesOnOnePoint{"2625", "2324", "0908",
                                                       "2042", "2524", "4224"};

// Moves and messages land in one list, so a test checks their order along with their text. Members
// are built in declaration order, which matters here: the board needs the referee and the frame,
// and the mouse needs the board.
class CoreBoard : public testing::Test, private vynCoreBoard::BoardOwner
{
protected:
    CoreBoard()
    {
        m_board->SetBoardOwner(this);
        m_board->LoadPiecesAndStatus();
        EXPECT_TRUE(support::ShowAndWait(m_frame));
    }

    // Makes a move without the mouse. An accepted move is not reported back through OnBoardMove,
    // so m_heard stays as it was; a refused one gives false and is heard as a message that starts
    // with "DoMove: ".
    bool PlayFromTable(const std::string& text)
    {
        vynMove move = m_referee->StringToMove(text);
        return m_board->DoMove(move);
    }

    /// Every point's piece, and a star on the highlighted one.
    std::string Position() const
    {
        std::string text;
        for (int row = 0; row < vynBOARD_ROWS; ++row) {
            for (int column = 0; column < vynBOARD_COLUMNS; ++column) {
                const vynPiece* piece = m_board->GetPieceAt({column, row});
                // A piece that is not shown counts as an empty point.
                if (piece == nullptr || !piece->IsShown()) {
                    text += '.';
                    continue;
                }
                // The blank at index 0 shifts the letters, so types 1 to 7 pick a piece. Red is
                // upper case, the other colour lower case.
                const char* letters = piece->GetColor() == vynCOLOR_RED ? " KAERHCP" : " kaerhcp";
                text += letters[piece->GetInfo().type];
                text += piece->IsHighlighted() ? "*" : "";
            }
            text += '\n';
        }
        return text;
    }

    /// The step changes the picture, and leaves nothing that a whole repaint would correct.
    void ExpectCleanRepaint(const char* name, const std::function<void()>& step)
    {
        // The second picture holds what the step itself caused to be repainted, the third what a
        // Refresh of the whole window gives. If they differ, the step left a stale area behind.
        // The first picture guards against a step that does nothing, which would otherwise pass.
        const auto before = ScreenOf(*m_board);
        step();
        const auto after = ScreenOf(*m_board);
        m_board->Refresh();
        EXPECT_FALSE(after == before) << name;
        EXPECT_TRUE(after == ScreenOf(*m_board)) << name;
    }

    std::vector<std::string> m_heard;
    bool m_permitted = true;

    std::shared_ptr<vynReferee> m_referee = std::make_shared<vynReferee>();
    wxFrame m_frame{nullptr, wxID_ANY, "", wxPoint(0, 0), wxSize(432, 476)};
    // The frame owns the board as its child window and deletes it, so there is no delete here.
    vynCoreBoard* m_board = new vynCoreBoard(&m_frame, m_referee, "", "1", *wxBLACK, *wxWHITE,
                                             wxPoint(0, 0), wxSize(432, 476));
    BoardMouse m_mouse{*m_board};

private:
    void OnBoardMove(const vynMove& move, vynGameStatus /*status*/) override
    {
        m_heard.push_back(move.ToString().utf8_string());
    }
    void OnBoardMsg(const wxString& message) override { m_heard.push_back(message.utf8_string()); }
    // Tests clear m_permitted to withdraw the right to move, even while a piece is already lifted.
    bool OnBoardAskMovePermission(const vynPieceInfo& /*piece*/) override { return m_permitted; }
};

// Press and drop use the same offset from their points, so the piece itself ends exactly on (4, 7)
// while the pointer is 18 pixels to the right of it. The star in the expected row is the highlight
// on the piece just moved.
TEST_F(CoreBoard, ADragMovesThePieceByWhereItLiesNotByThePointer)
{
    const wxPoint nearTheRim(18, -5);
    m_mouse.Press(m_mouse.PointOf(1, 7) + nearTheRim);
    m_mouse.MoveTo(m_mouse.PointOf(4, 7) + nearTheRim);
    m_mouse.Drop();

    EXPECT_THAT(m_heard, ElementsAre("1747"));
    EXPECT_THAT(Position(), testing::HasSubstr("\n....C*..C.\n"));
    EXPECT_FALSE(m_board->HasCapture());
}

TEST_F(CoreBoard, ARefusedDropPutsThePieceBackAndATrembleIsNoDrag)
{
    const std::string start = Position();
    m_mouse.Press(m_mouse.PointOf(1, 7));
    // Two pixels of movement are too few for a drag, so no move is attempted and not even a
    // refusal is heard.
    m_mouse.MoveTo(m_mouse.PointOf(1, 7) + wxPoint(2, -2));
    m_mouse.Drop();
    EXPECT_THAT(m_heard, IsEmpty());

    m_mouse.Drag("1726");
    m_mouse.Carry("1747");
    // The move 1747 is legal in itself, so this refusal comes from the place of the drop. With
    // cells of 44 pixels, (432 - 80) / 8, an offset of 22 is halfway to the next point and belongs
    // to neither.
    m_mouse.Release(m_mouse.PointOf(4, 7) + wxPoint(22, 0));
    EXPECT_THAT(m_heard, ElementsAre("Move is not valid.", "Move is not valid."));
    EXPECT_EQ(Position(), start);
}

TEST_F(CoreBoard, ClicksSelectReselectAndCapture)
{
    m_board->SetMoveMode(vynMOVE_MODE_CLICK_N_CLICK);
    // The first click hits an empty point and selects nothing. The next selects a cannon, the
    // third changes to the other cannon of the same colour, and the last captures the horse on (1,
    // 0) by jumping the cannon on (1, 2).
    m_mouse.Click(4, 4);
    m_mouse.Click(7, 7);
    m_mouse.Click(1, 7);
    m_mouse.Click(1, 0);
    EXPECT_THAT(m_heard, ElementsAre("1710"));
}

TEST_F(CoreBoard, AReversedBoardStillSpeaksOfBoardPositions)
{
    // The window points are taken before the view turns. Afterwards the same pixels mean (8 -
    // column, 9 - row), so a drag from the old (7, 2) to the old (4, 2) must be reported as 1747.
    const wxPoint topRight = m_mouse.PointOf(8, 0);
    const wxPoint from = m_mouse.PointOf(7, 2);
    const wxPoint to = m_mouse.PointOf(4, 2);
    EXPECT_TRUE(m_board->ReverseView());
    EXPECT_EQ(m_mouse.PointOf(0, 9), topRight);

    m_mouse.Press(from);
    m_mouse.MoveTo(to);
    m_mouse.Drop();
    EXPECT_THAT(m_heard, ElementsAre("1747"));
}

// Lifts a black cannon, changes the situation, then tries to put the piece down both by dropping
// and by clicking the target. Neither may yield a move, a message or a leftover highlight,
// whichever move mode is set.
TEST_F(CoreBoard, APiecePickedUpCannotBePutDownOnceThatIsForbidden)
{
    const struct
    {
        const char* name;
        std::function<void()> meanwhile;
    } cases[] = {
        {"permission withdrawn", [this] { m_permitted = false; }},
        {"game over", [this] { m_board->SetGameOver(true); }},
        {"review begun", [this] { m_board->DoGameReview_PREV(); }},
        {"board reset", [this] { m_board->ResetBoard(); }},
    };
    for (const auto& row : cases) {
        for (const vynMoveMode mode : {vynMOVE_MODE_DRAG_N_DROP, vynMOVE_MODE_CLICK_N_CLICK}) {
            // Undoes what the previous round left behind, such as the withdrawn permission or the
            // finished game. The opening move by Red is needed because Black's cannon is the piece
            // to be lifted.
            m_permitted = true;
            m_referee->ResetGame();
            m_board->ResetBoard();
            m_board->SetMoveMode(mode);
            ASSERT_TRUE(PlayFromTable("1747"));

            m_mouse.Carry("1242");
            row.meanwhile();
            m_mouse.Drop();
            m_mouse.Click(4, 2);

            EXPECT_THAT(m_heard, IsEmpty()) << row.name;
            EXPECT_THAT(Position(), testing::HasSubstr("\n.c.....c.\n")) << row.name;
        }
    }
}

TEST_F(CoreBoard, ALostCaptureEndsTheDrag)
{
    support::LogCapture log;
    const std::string start = Position();
    m_mouse.Carry("1747");
    // The capture is given up before the event is sent, as the window no longer holds the mouse
    // when the system reports a lost capture. The drop that follows must find no drag to finish.
    m_board->ReleaseMouse();
    wxMouseCaptureLostEvent lost;
    m_board->ProcessWindowEvent(lost);
    EXPECT_EQ(Position(), start);

    m_mouse.Drop();
    EXPECT_THAT(m_heard, IsEmpty());
    EXPECT_THAT(log.Messages(), ElementsAre("**** Receive MOUSE_CAPTURE_LOST event ****"));
}

// Compares whole positions, highlights included, on the way back and at both ends. Two pieces are
// captured on the same point, so a step back has to revive the right one of them.
TEST_F(CoreBoard, AReviewRetracesEveryPositionAcrossCaptures)
{
    EXPECT_FALSE(m_board->DoGameReview_PREV());
    std::vector<std::string> positions{Position()};
    for (const std::string& move : s_twoCapturesOnOnePoint) {
        ASSERT_TRUE(PlayFromTable(move)) << move;
        positions.push_back(Position());
    }

    EXPECT_FALSE(m_board->DoGameReview_NEXT());
    // The list holds the start and one position for each of six moves. The last one is on show
    // already, so the loop compares indices 5 down to 0.
    for (std::size_t shown = positions.size() - 1; shown-- > 0;) {
        EXPECT_TRUE(m_board->DoGameReview_PREV());
        EXPECT_EQ(Position(), positions[shown]);
    }
    EXPECT_FALSE(m_board->DoGameReview_PREV());

    m_board->DoGameReview_END();
    EXPECT_EQ(Position(), positions.back());
    m_board->DoGameReview_BEGIN();
    EXPECT_EQ(Position(), positions.front());
}

// A move from the table is accepted while an older position is on show, but the picture stays put
// until the review ends. The mouse is ignored meanwhile without a message: the same drag, 0908, is
// heard just once, after the review.
TEST_F(CoreBoard, DuringAReviewOnlyTheTableMovesAndItShowsAtTheEnd)
{
    ASSERT_TRUE(PlayFromTable("1747"));
    m_board->DoGameReview_BEGIN();
    const std::string start = Position();

    EXPECT_TRUE(PlayFromTable("1242"));
    EXPECT_FALSE(PlayFromTable("4240"));
    m_mouse.Drag("0908");
    EXPECT_EQ(Position(), start);

    m_board->DoGameReview_END();
    EXPECT_THAT(Position(), testing::HasSubstr("\n....c*..c.\n"));
    m_mouse.Drag("0908");
    EXPECT_THAT(m_heard, ElementsAre("DoMove: Move is not valid.", "0908"));
}

TEST_F(CoreBoard, ACheckmateLocksTheBoardUntilItIsReset)
{
    for (const std::string& move : s_quickMate)
        m_mouse.Drag(move);
    // The game is over, so this drag must leave neither a move nor a refusal in the list.
    m_mouse.Drag("0102");
    EXPECT_EQ(m_heard, s_quickMate);

    m_referee->ResetGame();
    m_board->ResetBoard();
    // No step back is possible, which shows that the reset also emptied the move history.
    EXPECT_FALSE(m_board->DoGameReview_PREV());
    m_mouse.Drag("0908");
    EXPECT_EQ(m_heard.back(), "0908");
}

// The steps form one continuous game, so their order matters. The cannon takes the horse on (1,
// 0), and the table's chariot takes the cannon there; stepping back and forward then has a capture
// to undo and redo.
TEST_F(CoreBoard, EveryStepRepaintsAllThatItChanges)
{
    ExpectCleanRepaint("lift", [&] { m_mouse.Carry("1714"); });
    ExpectCleanRepaint("drag", [&] { m_mouse.MoveTo(m_mouse.PointOf(1, 0) + wxPoint(9, 9)); });
    ExpectCleanRepaint("capture", [&] { m_mouse.Drop(); });
    ExpectCleanRepaint("the table's move", [&] { PlayFromTable("0010"); });
    ExpectCleanRepaint("step back", [&] { m_board->DoGameReview_PREV(); });
    ExpectCleanRepaint("step forward", [&] { m_board->DoGameReview_NEXT(); });
    // 7766 is a diagonal step, which a cannon cannot make, so the drop in the next step is
    // refused.
    ExpectCleanRepaint("lift again", [&] { m_mouse.Carry("7766"); });
    ExpectCleanRepaint("refused drop", [&] { m_mouse.Drop(); });

    m_board->SetMoveMode(vynMOVE_MODE_CLICK_N_CLICK);
    ExpectCleanRepaint("select", [&] { m_mouse.Click(7, 7); });
    ExpectCleanRepaint("aim", [&] { m_mouse.MoveTo(m_mouse.PointOf(7, 5)); });
    ExpectCleanRepaint("select another", [&] { m_mouse.Click(0, 9); });
    ExpectCleanRepaint("move", [&] { m_mouse.Click(0, 8); });
    ExpectCleanRepaint("game over", [&] { m_board->SetGameOver(true); });
}

TEST_F(CoreBoard, ANewBackgroundTakesOverTheStateOfTheOld)
{
    m_board->ReverseView();
    m_board->SetGameOver(true);
    const auto drawn = ScreenOf(*m_board);

    for (const char* image : {"wood.png", ""}) {
        m_board->SetBackgroundImage(image);
        // The board was built with this same colour, so setting it changes nothing for the drawn
        // background. Once that one is back, the picture must match the first exactly, reversed
        // view and finished game included.
        m_board->SetBgColor(*wxBLACK);
        m_board->Repaint();
        EXPECT_EQ(ScreenOf(*m_board) == drawn, *image == '\0') << image;
    }
}

TEST_F(CoreBoard, MissingPicturesAreReportedAndTheGameGoesOn)
{
    support::LogCapture log;
    m_board->SetBackgroundImage("absent.png");
    // Naming another folder does not load anything yet. The old pictures stay until
    // LoadPiecesAndStatus is called below, and from then on the board has to work without any.
    m_board->SetPiecesPath("absent");
    EXPECT_THAT(log.Messages(),
                Contains("vynImageBackground: Failed to load board-image [absent.png]."));
    EXPECT_EQ(m_board->GetRequiredSize(), wxSize(528, 584));
    m_mouse.Drag("1747");
    EXPECT_THAT(m_heard, ElementsAre("1747")) << "the pieces keep their old pictures";

    m_board->LoadPiecesAndStatus();
    m_board->ReverseView();
    ExpectCleanRepaint("with no pictures at all", [&] { m_board->SetGameOver(true); });
    EXPECT_TRUE(PlayFromTable("1242"));
}

// Paints into a bitmap in memory, so a background can be examined without a window.
wxBitmap Paint(vynCoreBackground& background)
{
    wxBitmap bitmap(background.GetBestSize({432, 476}), 24);
    wxMemoryDC dc(bitmap);
    background.OnPaint(dc);
    return bitmap;
}

// The numbers agree with 80 pixels for margins plus 8 cells across and 9 down. A width of 399
// gives (399 - 80) / 8 = 39, which is too small, so the cell becomes 56 regardless of the space;
// 400 gives 40 and is accepted. For 600 by 700 the width decides: 520 / 8 = 65, and the height
// becomes 9 * 65 + 80 = 665.
TEST(Background, TheDrawnOneFitsItsSpaceUnlessThatIsTooSmall)
{
    vynCustomBackground background;
    background.OnResize({399, 800});
    EXPECT_EQ(background.GetGrid().cell, 56);
    EXPECT_EQ(background.GetBestSize({600, 700}), wxSize(600, 665));
    background.OnResize({400, 470});
    EXPECT_EQ(background.GetGrid().cell, 40);
}

TEST(Background, OnlyTheEdgesCrossTheRiverAndABadColourIsIgnored)
{
    vynCustomBackground background;
    background.OnFgColor(*wxGREEN);
    // An invalid colour must leave the earlier one in force, or the lines below would not be
    // green.
    background.OnFgColor(wxColour());
    background.OnBgColor(wxColour());
    const wxImage image = Paint(background).ConvertToImage();

    for (int column = 0; column < vynBOARD_COLUMNS; ++column) {
        const wxPoint bank = background.GetGrid().GetPoint(column, 4);
        const bool isEdge = column == 0 || column == 8;
        // Row 4 is the upper bank of the river. Twenty pixels above it each column has its line;
        // twenty below it, still within the 44-pixel cell, just the two edge columns do, and
        // elsewhere the background shows.
        EXPECT_EQ(image.GetGreen(bank.x, bank.y - 20), 255) << column;
        EXPECT_EQ(image.GetGreen(bank.x, bank.y + 20), isEdge ? 255 : 64) << column;
    }
}

TEST(Background, APictureIsTurnedWithTheView)
{
    vynImageBackground background("wood.png");
    const wxBitmap upright = Paint(background);
    background.OnReverseView();
    EXPECT_TRUE(PixelsOf(Paint(background)) == PixelsOf(upright.ConvertToImage().Rotate180()));
}

} // namespace
