/*
 * Holds the one game of the process and its search tables. Moves of either player go through
 * PlayGameMove, so the position advances in the same way for both. init_game must come before any
 * move.
 */
#include "corvane/Engine.h"

#include "corvane/Searcher.h"

namespace Corvane {
namespace {

/// Relative to the working folder.
constexpr const char* BOOK_PATH = "../plugins/BOOK.DAT";

PositionStruct pos;
SearchTables Search;
int s_search_depth = 7;
int s_search_time = 1;

bool PlayGameMove(Move move)
{
    // NO_MOVE is refused here too: its source is square 0, off the board, where the side to move
    // has no piece.
    if (!pos.LegalMove(move) || !pos.MakeMove(move))
        return false;
    pos.BecomeRoot();
    return true;
}

} // namespace

void init_engine(int depth)
{
    // A depth that is too large leaves the previous limit in force.
    if (depth < LIMIT_DEPTH)
        s_search_depth = depth;
}

void set_search_time(int seconds)
{
    s_search_time = seconds;
}

void init_game(const StartingArray* pieces, char side)
{
    // The book draws its moves with std::rand, so this seed lets games differ.
    std::srand(static_cast<unsigned>(std::time(nullptr)));
    InitZobrist();
    Search.book.LoadBook(BOOK_PATH);
    pos.Startup(pieces != nullptr ? *pieces : cucpcStartup, side == 'b' ? BLACK : RED);
}

bool on_human_move(const std::string& text)
{
    return PlayGameMove(_vyn2corvane(text));
}

std::string generate_move()
{
    const Move move = Searcher(pos, Search).SearchMain(s_search_depth, s_search_time);
    return PlayGameMove(move) ? _corvane2vyn(move) : std::string();
}

Move _vyn2corvane(const std::string& text)
{
    const std::optional<plugin::PointMove> move = plugin::parseMoveText(text);
    return move ? MoveOf(SquareOf(move->from), SquareOf(move->to)) : NO_MOVE;
}

std::string _corvane2vyn(Move move)
{
    return plugin::formatMoveText({PointOf(Source(move)), PointOf(Destination(move))});
}

} // namespace Corvane
