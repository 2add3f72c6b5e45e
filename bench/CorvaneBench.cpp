// Nodes per second of Corvane's search without its book, by depth limit.

#include "SearchSpeed.h"
#include "corvane/Engine.h"
#include "corvane/Searcher.h"

#include <limits>
#include <memory>

namespace {

using namespace Corvane;

void CorvaneSearch(benchmark::State& state)
{
    constexpr int NO_TIME_LIMIT = std::numeric_limits<int>::max();
    InitZobrist();
    const auto tables = std::make_unique<SearchTables>();
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> progress(std::tmpfile(), std::fclose);
    bench::MeasureSearchSpeed(state, [&](const reference::Position& reference) {
        PositionStruct position;
        position.Startup();
        for (const std::string& move : reference.pastMoves)
            position.MakeMove(_vyn2corvane(move));
        Searcher searcher(position, *tables, progress.get());
        searcher.SearchMain(static_cast<int>(state.range(0)), NO_TIME_LIMIT);
        return searcher.Nodes();
    });
}

} // namespace

BENCHMARK(CorvaneSearch)->ArgName("depth")->Arg(5)->Arg(7)->Unit(benchmark::kMillisecond);
