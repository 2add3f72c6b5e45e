// How long the drawn board takes to follow one step of a drag, on a virtual display.

#include "core/game/vynReferee.h"
#include "ui/board/BoardMouse.h"

#include <benchmark/benchmark.h>
#include <wx/evtloop.h>
#include <wx/frame.h>
#include <wx/utils.h>

namespace {

constexpr int STEP_PIXELS = 5;

void DragStep(benchmark::State& state, const char* boardImage, const char* pieceSet, wxSize size)
{
    wxGUIEventLoop loop;
    const wxEventLoopActivator active(&loop);
    wxFrame frame(nullptr, wxID_ANY, "", wxPoint(0, 0), size);
    auto* board = new vynCoreBoard(&frame, std::make_shared<vynReferee>(), boardImage, pieceSet,
                                   *wxBLACK, *wxWHITE);
    board->LoadPiecesAndStatus();

    int paints = 0;
    board->Bind(wxEVT_PAINT, [&paints](wxPaintEvent& event) {
        ++paints;
        event.Skip();
    });
    frame.Show();
    while (paints == 0)
        loop.Dispatch();

    // Along Red's back rank, where there is most to paint.
    BoardMouse mouse(*board);
    mouse.Carry("0919");
    const wxPoint start = mouse.PointOf(0, 9);
    const int length = mouse.PointOf(8, 9).x - start.x;
    paints = 0;

    int travelled = 0;
    for ([[maybe_unused]] auto step : state) {
        travelled = (travelled + STEP_PIXELS) % length;
        mouse.MoveTo(start + wxPoint(travelled, 0));
        board->Update();
        // A question to the display server, so that its share of the painting counts too.
        benchmark::DoNotOptimize(wxGetMousePosition());
    }
    state.counters["paints"] = benchmark::Counter(paints, benchmark::Counter::kAvgIterations);
}

BENCHMARK_CAPTURE(DragStep, drawn, "", "1", {432, 476})->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(DragStep, drawn_large, "", "large", {880, 980})->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(DragStep, wood, "wood.png", "1", {431, 475})->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(DragStep, wood_large, "wood-large.png", "large", {625, 689})
    ->Unit(benchmark::kMillisecond);

} // namespace
