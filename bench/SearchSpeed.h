#pragma once

#include "ReferenceData.h"

#include <benchmark/benchmark.h>

#include <cstdint>

namespace bench {

/// Reports nodes per second over the opening and middle-game reference positions. `search` takes a
/// reference::Position and returns the number of nodes that it visited.
template <class Search>
void MeasureSearchSpeed(benchmark::State& state, Search search)
{
    std::uint64_t nodes = 0;
    for ([[maybe_unused]] const auto round : state) {
        for (const reference::Position& position : reference::Positions()) {
            if (position.kind == "start" || position.kind == "open")
                nodes += search(position);
        }
    }
    state.counters["nodes"] = {static_cast<double>(nodes), benchmark::Counter::kIsRate};
}

} // namespace bench
