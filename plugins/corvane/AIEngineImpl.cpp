/*
 * Fits the process-wide game of the engine functions to the plug-in interface. Position texts
 * become an array of pieces and a side before init_game sees them, while move texts pass through
 * unchanged. Since the game is not held in the object, two objects would play on the same one.
 */
#include "corvane/AIEngineImpl.h"

#include "corvane/Engine.h"

#include <algorithm>

namespace Corvane {
namespace {

constexpr int DEFAULT_LEVEL = 5;
constexpr int SEARCH_SECONDS = 60;
constexpr char RED_TO_MOVE = 'w';

} // namespace

void AIEngineImpl::initEngine(int level)
{
    // Level 0 selects the default of 5; any other value is clamped and then serves directly as the
    // search depth.
    setDifficultyLevel(level == 0 ? DEFAULT_LEVEL : level);
    set_search_time(SEARCH_SECONDS);
}

int AIEngineImpl::initGame(const std::string& fen, const std::list<std::string>& /*pastMoves*/)
{
    if (fen.empty()) {
        init_game(nullptr, RED_TO_MOVE);
        return AI_RESULT_OK;
    }
    StartingArray pieces;
    char side = RED_TO_MOVE;
    if (!_convertFENtoBoard(fen, pieces, side))
        return AI_RESULT_ERROR;
    init_game(&pieces, side);
    return AI_RESULT_OK;
}

std::string AIEngineImpl::generateMove()
{
    return generate_move();
}

int AIEngineImpl::onHumanMove(const std::string& move)
{
    return on_human_move(move) ? 1 : 0;
}

int AIEngineImpl::setDifficultyLevel(int level)
{
    init_engine(std::clamp(level, AI_LEVEL_MIN, AI_LEVEL_MAX));
    return AI_RESULT_OK;
}

bool AIEngineImpl::_convertFENtoBoard(std::string_view text, StartingArray& pieces, char& side)
{
    pieces = {};
    const std::string_view rows = text.substr(0, text.find(' '));
    plugin::Point point;
    for (const char symbol : rows) {
        if (symbol >= '1' && symbol <= '9') {
            point.column += symbol - '0';
        } else if (symbol == '/') {
            // A slash after row 9 leads to row 10, which is off the board, so an eleventh row
            // fails even when empty.
            point = {0, point.row + 1};
            if (!point.isOnBoard())
                return false;
        } else {
            const Piece piece = PieceOfLetter(symbol);
            if (piece == EMPTY || !point.isOnBoard())
                return false;
            pieces[point.row][point.column++] = piece;
        }
    }
    // Without a blank, rows is the whole text and the index would lie past its end, so Red moves.
    side = rows.size() + 1 < text.size() ? text[rows.size() + 1] : RED_TO_MOVE;
    return true;
}

} // namespace Corvane

AIEngineLib* CreateAIEngineLib()
{
    return new Corvane::AIEngineImpl("Corvane Engine Lib");
}
