// Nodes per second of Arvel's search at its deepest level.

#include "SearchSpeed.h"
#include "arvel/Engine.h"

#include <limits>

namespace {

constexpr int DEEPEST_DEPTH_LIMIT = 6;

void ArvelSearch(benchmark::State& state)
{
    constexpr double NEVER = std::numeric_limits<double>::max();
    arvel::Engine engine;
    engine.set_stop(false);
    engine.set_depth_limit(DEEPEST_DEPTH_LIMIT);
    engine.set_deadlines(NEVER, NEVER);
    // A record lasts for two searches, so no round profits from the one before.
    bench::MeasureSearchSpeed(state, [&](const reference::Position& position) {
        engine.load(position.text);
        benchmark::DoNotOptimize(engine.search({}));
        // A depth-0 node is entered through a full-width one, which has counted it already.
        return engine.statistics().full_nodes + engine.statistics().quiescence_nodes;
    });
}

} // namespace

BENCHMARK(ArvelSearch)->Unit(benchmark::kMillisecond);
