// Nodes per second of KOBAL's search, at the default level and at the highest.

#include "SearchSpeed.h"
#include "kobal/kobEngine.h"

#include <optional>

namespace {

constexpr int DEEPEST_PLIES = 4;

/// Few, because the untimed making of an engine takes far longer than its search.
constexpr int ROUNDS = 10;

void KobalSearch(benchmark::State& state)
{
    const kobal::Settings settings{.depth = static_cast<int>(state.range(0))};
    kobal::Board board;
    kobal::Lawyer lawyer(board);
    std::optional<kobal::kobEngine> engine;
    bench::MeasureSearchSpeed(state, [&](const reference::Position& position) {
        // A new engine, so that its table knows nothing of the round before.
        state.PauseTiming();
        board.setPosition(position.text);
        engine.emplace(board, lawyer, settings);
        state.ResumeTiming();

        engine->think();
        return engine->nodeCount();
    });
}

} // namespace

BENCHMARK(KobalSearch)
    ->ArgName("plies")
    ->Arg(kobal::Settings().depth)
    ->Arg(DEEPEST_PLIES)
    ->Iterations(ROUNDS)
    ->Unit(benchmark::kMillisecond);
