// How long the lists of a busy server take to reach the screen.

#include "core/game/vynUtil.h"
#include "net/dialogs/vynTablesDialog.h"
#include "support/MemoryConfig.h"
#include "ui/panels/vynPlayersUI.h"

#include <benchmark/benchmark.h>
#include <wx/evtloop.h>
#include <wx/frame.h>

namespace {

constexpr int PLAYERS = 5000;
constexpr int TABLES = 1000;
constexpr int ITERATIONS = 5;

wxString PlayerId(int number)
{
    return "player" + vynUtil::IntToString(number);
}

int ScoreOf(int number)
{
    return 1000 + number * 7 % 1500;
}

/// Handles events until the list's rows have been drawn.
void AwaitPaint(wxWindow& list)
{
    bool painted = false;
    const auto onPaint = [&painted](wxPaintEvent& event) {
        painted = true;
        event.Skip();
    };
    wxWindow* rows = list.GetChildren().front();
    rows->Bind(wxEVT_PAINT, onPaint);
    rows->Refresh();
    wxGUIEventLoop loop;
    const wxEventLoopActivator active(&loop);
    while (!painted)
        loop.Dispatch();
    rows->Unbind(wxEVT_PAINT, onPaint);
}

struct PlayersWindow
{
    PlayersWindow()
    {
        frame.Show();
        AwaitPaint(list);
    }

    void AddPlayers()
    {
        for (int number = 0; number < PLAYERS; ++number)
            list.AddPlayer(PlayerId(number), ScoreOf(number), vynPLAYER_STATUS_OPEN);
        AwaitPaint(list);
    }

    support::MemoryConfig config;
    wxFrame frame{nullptr, wxID_ANY, "Players"};
    vynPlayersUI list{&frame, vynPlayersUI::UI_TYPE_SITE, config};
};

void Show5000Players(benchmark::State& state)
{
    while (state.KeepRunning()) {
        state.PauseTiming();
        PlayersWindow window;
        state.ResumeTiming();
        window.AddPlayers();
    }
}

void UpdateStatusOf5000Players(benchmark::State& state)
{
    PlayersWindow window;
    window.AddPlayers();
    while (state.KeepRunning()) {
        for (int number = 0; number < PLAYERS; ++number)
            window.list.UpdateStatus(PlayerId(number), vynPLAYER_STATUS_PLAYING);
        AwaitPaint(window.list);
    }
}

void Show1000Tables(benchmark::State& state)
{
    vynNetworkTableInfoList tables;
    for (int number = TABLES; number > 0; --number) {
        vynNetworkTableInfo& table = tables.emplace_back(vynUtil::IntToString(number));
        table.initialTime = {1200, 240, 20};
        table.redId = PlayerId(number);
        table.blackId = PlayerId(TABLES + number);
        table.redScore = table.blackScore = vynUtil::IntToString(ScoreOf(number));
    }

    support::MemoryConfig config;
    while (state.KeepRunning()) {
        vynTablesDialog dialog(nullptr, config, wxID_ANY, "Tables", tables, /*actionFlags=*/0);
        dialog.Show();
        AwaitPaint(*dialog.GetChildren().front());
    }
}

BENCHMARK(Show5000Players)->Unit(benchmark::kMillisecond)->Iterations(ITERATIONS);
BENCHMARK(UpdateStatusOf5000Players)->Unit(benchmark::kMillisecond)->Iterations(ITERATIONS);
BENCHMARK(Show1000Tables)->Unit(benchmark::kMillisecond)->Iterations(ITERATIONS);

} // namespace
