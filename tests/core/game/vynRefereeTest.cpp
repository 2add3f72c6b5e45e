/*
 * Checks the referee's rules against reference positions and with a few hand-made cases. The
 * helpers drive a referee through move texts of four digits, column and row of the source and then
 * of the target, and read back its state, history and legal moves. ValidateMove also plays a move
 * that it accepts, so a position is set up simply by validating its past moves in order.
 */
#include "core/game/vynReferee.h"

#include "ReferenceData.h"
#include "core/game/vynUtil.h"

#include <gmock/gmock.h>

namespace {

bool Play(vynReferee& referee, const wxString& text)
{
    vynMove move = referee.StringToMove(text);
    vynGameStatus status = vynGAME_STATUS_UNKNOWN;
    return referee.ValidateMove(move, status);
}

// A failed ASSERT leaves only this function, which must return void for it; the calling test runs
// on with the moves played so far.
void StartFrom(vynReferee& referee, const std::vector<std::string>& moves)
{
    referee.ResetGame();
    for (const std::string& move : moves)
        ASSERT_TRUE(Play(referee, move)) << move;
}

vynGameState StateOf(const vynReferee& referee)
{
    vynGameState state;
    referee.GetGameState(state);
    return state;
}

std::list<vynMove> HistoryOf(const vynReferee& referee)
{
    // The list starts with a stray entry, so a referee that appended to it instead of replacing
    // its contents would fail the size and emptiness checks.
    std::list<vynMove> history{vynMove{}};
    referee.GetHistoryMoves(history);
    return history;
}

std::vector<std::string> LegalMoves(const vynReferee& referee)
{
    std::vector<vynMove> moves;
    referee.GetAvailableNextMoves(moves);
    std::vector<std::string> texts;
    texts.reserve(moves.size());
    for (const vynMove& move : moves)
        texts.push_back(move.ToString().ToStdString());
    return texts;
}

/// A referee takes no move back, so each position is reached anew from the start.
std::uint64_t CountSequences(std::vector<std::string>& played, int length)
{
    vynReferee referee;
    StartFrom(referee, played);
    const std::vector<std::string> moves = LegalMoves(referee);
    // The last move is counted without being played. The length must be at least 1; with three
    // legal moves, a length of 2 builds four referees.
    if (length == 1)
        return moves.size();

    std::uint64_t count = 0;
    for (const std::string& move : moves) {
        played.push_back(move);
        count += CountSequences(played, length - 1);
        played.pop_back();
    }
    return count;
}

class RefereeOnReference : public testing::TestWithParam<reference::Position>
{};

TEST_P(RefereeOnReference, Agrees)
{
    const reference::Position& position = GetParam();
    vynReferee referee;
    StartFrom(referee, position.pastMoves);

    const vynGameState state = StateOf(referee);
    EXPECT_EQ(vynUtil::vynGameStateToFEN(state), position.text);
    EXPECT_THAT(LegalMoves(referee), testing::UnorderedElementsAreArray(position.legalMoves));

    vynGameStatus expected = vynGAME_STATUS_IN_PROGRESS;
    if (position.kind == "start")
        expected = vynGAME_STATUS_READY;
    else if (position.kind == "checkmate" || position.kind == "stalemate")
        expected = position.text.ends_with('b') ? vynGAME_STATUS_RED_WIN : vynGAME_STATUS_BLACK_WIN;
    EXPECT_EQ(state.gameStatus, expected);

    // A copy, because CountSequences adds moves to the list and removes them again.
    std::vector<std::string> played = position.pastMoves;
    EXPECT_EQ(CountSequences(played, 2), position.sequencesOfTwo);
    EXPECT_EQ(CountSequences(played, 3), position.sequencesOfThree);
}

// The names become part of the test names, so they must be unique and made of letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(Positions, RefereeOnReference, testing::ValuesIn(reference::Positions()),
                         [](const auto& row) { return row.param.name; });

TEST(Referee, AcceptsALongGameWithoutCaptures)
{
    vynReferee referee;
    StartFrom(referee, reference::LongGame());
    EXPECT_EQ(HistoryOf(referee).size(), 1201U);
    // Red begins, so after an odd number of moves it is Black's turn.
    EXPECT_EQ(referee.GetNextColor(), vynCOLOR_BLACK);
}

TEST(Referee, RefusesEveryMoveThatItDoesNotList)
{
    for (const reference::Position& position : reference::Positions()) {
        vynReferee referee;
        StartFrom(referee, position.pastMoves);
        for (int digits = 0; digits <= 9999; ++digits) {
            // Pads with zeros: 7 becomes 10007 and then "0007".
            const std::string text = std::to_string(10000 + digits).substr(1);
            // The binary search needs the reference moves in sorted order.
            if (!std::binary_search(position.legalMoves.begin(), position.legalMoves.end(), text)) {
                ASSERT_FALSE(Play(referee, text)) << position.name << ' ' << text;
            }
        }
        // One referee has refused all these texts, so a refusal that altered its board or history
        // would show here.
        EXPECT_EQ(vynUtil::vynGameStateToFEN(StateOf(referee)), position.text);
        EXPECT_EQ(HistoryOf(referee).size(), position.pastMoves.size());
    }
}

TEST(Referee, RefusesTextsThatAreNoMoves)
{
    // The last two would be "1747" if a character were cut down to eight bits.
    for (const wchar_t* text :
         {L"", L"174", L"17470", L"a747", L"17-7", L"\u0131747", L"174\u0137"}) {
        // "1747" itself is a legal opening move of a Red cannon, so a text wrongly read as that
        // would be accepted.
        vynReferee referee;
        EXPECT_FALSE(Play(referee, text)) << text;
    }
}

TEST(Referee, RefusesAMoveThatMisnamesItsPiecesColour)
{
    vynReferee referee;
    vynMove move = referee.StringToMove("1242");
    // The piece on that square is Black's while Red is to move, so the referee must go by its
    // board and not by the colour in the move.
    move.piece.color = vynCOLOR_RED;
    vynGameStatus status = vynGAME_STATUS_UNKNOWN;
    EXPECT_FALSE(referee.ValidateMove(move, status));
    EXPECT_EQ(status, vynGAME_STATUS_UNKNOWN);
}

TEST(Referee, RecordsWhatAMoveCaptured)
{
    vynReferee referee;
    StartFrom(referee, {"1710", "0001"});
    const std::list<vynMove> history = HistoryOf(referee);
    // The history runs from the oldest move to the newest. The cannon jumps the Black cannon on
    // its file to take the horse.
    EXPECT_EQ(history.front(), (vynMove{{vynPIECE_CANNON, vynCOLOR_RED, {1, 7}},
                                        {1, 0},
                                        {vynPIECE_HORSE, vynCOLOR_BLACK, {1, 0}}}));
    EXPECT_EQ(history.back().capturedPiece, vynPieceInfo{});

    referee.ResetGame();
    EXPECT_THAT(HistoryOf(referee), testing::IsEmpty());
    // Relies on the first reference position being the start of a game.
    EXPECT_EQ(vynUtil::vynGameStateToFEN(StateOf(referee)), reference::Positions().front().text);
}

} // namespace
