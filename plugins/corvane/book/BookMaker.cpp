/*
 * Plays each opening line from the start position and counts how often the list plays each move in
 * each position. MakeBook passes the lines one at a time to AddLine, which has FindMove match
 * every word against the notation of the moves generated for the current position. All lines add
 * to one map, whose order the returned records keep.
 */
#include "corvane/book/BookMaker.h"

#include <cstdlib>
#include <map>
#include <sstream>
#include <stdexcept>

namespace Corvane {
namespace {

/// By lock and move, which is also the order of a book file.
using Weights = std::map<std::pair<std::uint32_t, Move>, std::uint16_t>;

// Files count down the columns for Red and up for Black. A Red move along a row from column 7 to
// column 4 reads 2=5 after its piece letter, since 9 - 7 = 2 and 9 - 4 = 5.
std::string NotationOf(const PositionStruct& position, Move move)
{
    const bool isRed = position.SideToMove() == RED;
    const auto digit = [](int number) { return static_cast<char>('0' + number); };
    const auto file = [&](plugin::Point point) {
        return digit(isRed ? plugin::BOARD_COLUMNS - point.column : point.column + 1);
    };
    const plugin::Point from = PointOf(Source(move));
    const plugin::Point to = PointOf(Destination(move));
    const int advance = isRed ? from.row - to.row : to.row - from.row;

    const char direction = advance == 0 ? '=' : advance > 0 ? '+' : '-';
    const char target = from.column == to.column ? digit(std::abs(advance)) : file(to);
    return {KIND_LETTERS[KindOf(position.At(Source(move)))], file(from), direction, target};
}

Move FindMove(PositionStruct& position, const std::string& notation)
{
    MoveList moves;
    position.GenerateMoves(moves);
    Move found = NO_MOVE;
    for (const Move move : moves) {
        if (NotationOf(position, move) != notation || !position.MakeMove(move))
            continue;
        position.UndoMakeMove();
        // The scan goes on after a match, because two pieces of one kind on the same file can
        // share a notation.
        if (found != NO_MOVE)
            throw std::runtime_error(notation + " is ambiguous");
        found = move;
    }
    if (found == NO_MOVE)
        throw std::runtime_error(notation + " is not a legal move");
    return found;
}

void AddLine(const std::string& line, Weights& weights)
{
    PositionStruct position;
    position.Startup();
    std::istringstream words(line.substr(0, line.find('#')));
    for (std::string word; words >> word;) {
        const Move move = FindMove(position, word);
        // Counted before the move is played, because the record belongs to the position in which
        // the move is chosen.
        ++weights[{position.Key().lock1, move}];
        position.MakeMove(move);
        position.BecomeRoot();
    }
    if (weights.size() > Book::MAX_RECORDS)
        throw std::runtime_error("the book is full");
}

} // namespace

std::vector<BookRecord> MakeBook(std::istream& openings)
{
    InitZobrist();
    Weights weights;
    int number = 1;
    for (std::string line; std::getline(openings, line); ++number) {
        try {
            AddLine(line, weights);
        } catch (const std::runtime_error& error) {
            throw std::runtime_error("line " + std::to_string(number) + ": " + error.what());
        }
    }

    std::vector<BookRecord> records;
    records.reserve(weights.size());
    for (const auto& [entry, weight] : weights)
        records.push_back({entry.first, entry.second, weight});
    return records;
}

} // namespace Corvane
