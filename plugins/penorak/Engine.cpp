/*
 * Runs a game on one shared EngineState, which holds the position, hash table, clock and settings.
 * InitGame comes before play, as the search needs the table and a starting position. Moves of both
 * sides then pass through the same MakeMove, which keeps the position, the last move and GamePtr
 * in step for the next search.
 */
#include "penorak/Engine.h"

#include "penorak/Notation.h"

#include <cstdio>
#include <cstdlib>

namespace penorak {
namespace {

/// The score of being mated after one more move; a side that does worse has no move to play.
constexpr int LOWEST_PLAYABLE_SCORE = -WON + 2;

void MakeMove(Move move)
{
    EngineState& state = State();
    state.position.MakeMove(move);
    state.gameMove = move;
    ++state.GamePtr;
}

} // namespace

EngineState& State()
{
    static const auto state = std::make_unique<EngineState>();
    return *state;
}

void InitEngine()
{
    // Freeing the old table first means that two are never held at once.
    DeInitEngine();
    State().hashTable = HashTable::Create();
    DrawKeyWords();
}

void DeInitEngine()
{
    State().hashTable.reset();
}

bool InitGame()
{
    EngineState& state = State();
    if (!state.initDone())
        InitEngine();
    // InitEngine returns nothing, so a second look shows whether the table was obtained.
    if (!state.initDone())
        return false;

    state.position = Position();
    state.gameMove = NULL_MOVE;
    state.GamePtr = 0;
    std::srand(static_cast<unsigned>(GetTickCount()));
    state.hashTable->Clear();
    state.clock.StartGame();
    return true;
}

void SetMaxDepth(int depth)
{
    State().settings.MaxDepth = depth;
}

bool OnOpponentMove(const std::string& text)
{
    const std::optional<Move> move = ParseMove(text);
    if (!move) {
        std::printf("Bad move syntax: %s\n", text.c_str());
        return false;
    }
    if (!IsLegal(State().position, *move))
        return false;
    MakeMove(*move);
    return true;
}

std::string GenerateNextMove()
{
    EngineState& state = State();
    if (!state.initDone())
        return {};

    // The budget is taken before the searcher is built, so the time charged below includes that
    // work.
    const TimeBudget budget = state.clock.BudgetFrom(GetTickCount());
    Searcher searcher(state.position, *state.hashTable, state.tables, state.settings, budget);
    const SearchResult result = searcher.Run(state.gameMove, state.GamePtr);
    // A score of -WON + 1 resigns, while -WON + 2 still plays. Resigning makes no move and charges
    // no time.
    if (result.score < LOWEST_PLAYABLE_SCORE) {
        std::puts("resign");
        return {};
    }

    MakeMove(result.move);
    state.clock.ChargeMove(budget.Elapsed());
    return FormatMove(result.move);
}

} // namespace penorak
