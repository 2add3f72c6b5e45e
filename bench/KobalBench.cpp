// Nodes per second of KOBAL's search, at the default level and at the highest.

#include "ReferenceData.h"
#include "kobal/kobEngine.h"

#include <benchmark/benchmark.h>

namespace {

constexpr int DEEPEST_PLIES = 4;

void KobalSearch(benchmark::State& state)
{
    kobal::Board board;
    kobal::Lawyer lawyer(board);
    std::optional<kobal::kobEngine> engine;
    double nodes = 0;
    for ([[maybe_unused]] const auto round : state) {
        // A new engine, so that its table knows nothing of the round before.
        state.PauseTiming();
        engine.emplace(board, lawyer, kobal::Settings{.depth = static_cast<int>(state.range(0))});
        state.ResumeTiming();

        for (const reference::Position& position : reference::Positions()) {
            if (position.kind != "start" && position.kind != "open")
                continue;
            board.setPosition(position.text);
            engine->think();
            benchmark::DoNotOptimize(engine->getMove());
            nodes += engine->nodeCount();
        }
    }
    state.counters["nodes"] = {nodes, benchmark::Counter::kIsRate};
}

} // namespace

BENCHMARK(KobalSearch)
    ->ArgName("plies")
    ->Arg(kobal::Settings().depth)
    ->Arg(DEEPEST_PLIES)
    ->Unit(benchmark::kMillisecond);
