// Nodes per second of Penorak's search, by depth limit.

#include "SearchSpeed.h"
#include "common/MoveText.h"
#include "penorak/Engine.h"

namespace {

using namespace penorak;

Square SquareOf(plugin::Point point)
{
    return SquareAt(point.column, RANKS - 1 - point.row);
}

void PenorakSearch(benchmark::State& state)
{
    EngineState& engine = State();
    SetMaxDepth(static_cast<int>(state.range(0)));
    bench::MeasureSearchSpeed(state, [&](const reference::Position& position) {
        state.PauseTiming();
        InitGame();
        Move last = NULL_MOVE;
        for (const std::string& text : position.pastMoves) {
            const plugin::PointMove move = plugin::parseMoveText(text).value();
            last = Move(SquareOf(move.from), SquareOf(move.to));
            engine.position.MakeMove(last);
        }
        state.ResumeTiming();

        Searcher searcher(engine.position, *engine.hashTable, engine.tables, engine.settings,
                          engine.clock.BudgetFrom(GetTickCount()));
        return searcher.Run(last, static_cast<int>(position.pastMoves.size())).nodeCnt;
    });
}

} // namespace

BENCHMARK(PenorakSearch)->ArgName("depth")->Arg(5)->Arg(8)->Unit(benchmark::kMillisecond);
