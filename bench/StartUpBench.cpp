// The time from starting the program until its main window is mapped, beside that of an empty
// frame of the toolkit. The two take turns, so that a busy machine slows both alike.

#include "support/VirtualDesktop.h"

#include <benchmark/benchmark.h>

#include <X11/Xlib.h>
#include <poll.h>

#include <algorithm>
#include <chrono>
#include <memory>

namespace {

constexpr int ROUNDS = 31;
constexpr int PATIENCE_MILLISECONDS = 10'000;

/// A user who is past the first start's questions.
constexpr char CONFIGURATION[] = "[Options]\nlanguage=en\nwelcome=0\n";

using Milliseconds = std::chrono::duration<double, std::milli>;

void AwaitMappedWindow(Display* display)
{
    pollfd connection{.fd = ConnectionNumber(display), .events = POLLIN, .revents = 0};
    for (XEvent event{}; event.type != MapNotify; XNextEvent(display, &event)) {
        while (XPending(display) == 0) {
            if (poll(&connection, 1, PATIENCE_MILLISECONDS) <= 0)
                throw std::runtime_error("No window came up.");
        }
    }
}

Milliseconds TimeToWindow(const char* program, Display* display)
{
    XSync(display, /*discard=*/True);
    const auto start = std::chrono::steady_clock::now();
    const support::ChildProcess process({program}, "/dev/null");
    AwaitMappedWindow(display);
    return std::chrono::steady_clock::now() - start;
}

double Median(std::vector<Milliseconds> times)
{
    std::sort(times.begin(), times.end());
    return times[times.size() / 2].count();
}

void StartUp(benchmark::State& state)
{
    const support::VirtualDesktop desktop("1920x1080");
    desktop.Home().Write(".Vynmarch", CONFIGURATION);

    // Without one, the toolkit would map the window before the program has finished starting.
    const support::ChildProcess windowManager(
        {"openbox", "--sm-disable", "--startup", "echo ready"}, "/dev/null");
    while (windowManager.ReadLine() != "ready") {
        if (windowManager.HasEnded())
            throw std::runtime_error("openbox did not start.");
    }

    const std::unique_ptr<Display, int (*)(Display*)> display(XOpenDisplay(nullptr), XCloseDisplay);
    if (!display)
        throw std::runtime_error("The display cannot be opened.");
    XSelectInput(display.get(), XDefaultRootWindow(display.get()), SubstructureNotifyMask);

    std::vector<Milliseconds> emptyFrame;
    std::vector<Milliseconds> program;
    for ([[maybe_unused]] auto round : state) {
        emptyFrame.push_back(TimeToWindow(EMPTY_FRAME, display.get()));
        program.push_back(TimeToWindow(BUILT_PROGRAM, display.get()));
        state.SetIterationTime(std::chrono::duration<double>(program.back()).count());
    }
    state.counters["median_ms"] = Median(program);
    state.counters["empty_frame_median_ms"] = Median(emptyFrame);
    state.counters["ratio"] = Median(program) / Median(emptyFrame);
}

BENCHMARK(StartUp)->Iterations(ROUNDS)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
