#include "ReferenceData.h"
#include "core/game/vynReferee.h"

#include <benchmark/benchmark.h>

namespace {

/// One iteration is one move of the long game: its text read, validated and tested for the end.
void ValidateMove(benchmark::State& state)
{
    const std::vector<wxString> game(reference::LongGame().begin(), reference::LongGame().end());
    vynReferee referee;
    auto next = game.begin();
    for ([[maybe_unused]] auto iteration : state) {
        if (next == game.end()) {
            referee.ResetGame();
            next = game.begin();
        }
        vynMove move = referee.StringToMove(*next++);
        vynGameStatus status = vynGAME_STATUS_UNKNOWN;
        if (!referee.ValidateMove(move, status))
            state.SkipWithError("The referee refused a legal move.");
    }
}
BENCHMARK(ValidateMove)->Unit(benchmark::kMicrosecond);

} // namespace
