// Nodes per second of Arvel's search at its deepest level.

#include "ReferenceData.h"
#include "arvel/Engine.h"

#include <benchmark/benchmark.h>

#include <limits>

namespace {

constexpr int DEEPEST_DEPTH_LIMIT = 6;

void ArvelSearch(benchmark::State& state)
{
    constexpr double NEVER = std::numeric_limits<double>::max();
    std::uint64_t nodes = 0;
    for ([[maybe_unused]] const auto round : state) {
        arvel::Engine engine;
        engine.set_stop(false);
        engine.set_depth_limit(DEEPEST_DEPTH_LIMIT);
        engine.set_deadlines(NEVER, NEVER);
        for (const reference::Position& position : reference::Positions()) {
            if (position.kind != "start" && position.kind != "open")
                continue;
            engine.load(position.text);
            benchmark::DoNotOptimize(engine.search({}));
            // A depth-0 node is entered through a full-width one, which has counted it already.
            nodes += engine.statistics().full_nodes + engine.statistics().quiescence_nodes;
        }
    }
    state.counters["nodes"] = {static_cast<double>(nodes), benchmark::Counter::kIsRate};
}

} // namespace

BENCHMARK(ArvelSearch)->Unit(benchmark::kMillisecond);
