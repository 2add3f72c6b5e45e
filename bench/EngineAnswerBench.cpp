// How long a player waits for each engine's answer in the opening and the middle game, and how
// much memory the engine takes, measured through the loaded library.

#include "EngineLibrary.h"
#include "ReferenceData.h"

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <malloc.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <optional>

namespace {

/// Keeps the engines' progress lines out of the report.
class MutedOutput
{
public:
    MutedOutput()
    {
        const int nowhere = open("/dev/null", O_WRONLY);
        _SendOutputTo(nowhere);
    }
    MutedOutput(const MutedOutput&) = delete;
    MutedOutput& operator=(const MutedOutput&) = delete;
    ~MutedOutput() { _SendOutputTo(m_terminal); }

private:
    static void _SendOutputTo(int descriptor)
    {
        std::fflush(stdout);
        dup2(descriptor, STDOUT_FILENO);
        close(descriptor);
    }

    const int m_terminal = dup(STDOUT_FILENO);
};

/// How far the resident memory of the process has risen, at its highest, since construction.
class MemoryGauge
{
public:
    MemoryGauge()
    {
        // Otherwise an engine could reuse unseen what the one before it has freed.
        malloc_trim(0);
        std::ofstream("/proc/self/clear_refs") << RESET_PEAK;
        m_start = _Peak();
    }

    double Mebibytes() const { return (_Peak() - m_start) / KIB_PER_MIB; }

private:
    static constexpr int RESET_PEAK = 5;
    static constexpr double KIB_PER_MIB = 1024;

    static double _Peak()
    {
        std::ifstream status("/proc/self/status");
        for (std::string word; status >> word && word != "VmHWM:";) {
        }
        double kibibytes = 0;
        status >> kibibytes;
        return kibibytes;
    }

    double m_start = 0;
};

/// Milliseconds for each position, ascending.
std::vector<double> AnswerTimes(AIEngineLib& engine, std::optional<int> level)
{
    using Clock = std::chrono::steady_clock;
    std::vector<double> times;
    for (const reference::Position& position : reference::Positions()) {
        if (position.kind != "start" && position.kind != "open")
            continue;
        engine.initGame(position.text, {position.pastMoves.begin(), position.pastMoves.end()});
        if (level)
            engine.setDifficultyLevel(*level);
        const auto start = Clock::now();
        benchmark::DoNotOptimize(engine.generateMove());
        times.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    }
    std::ranges::sort(times);
    return times;
}

void EngineAnswer(benchmark::State& state, const std::string& name, std::optional<int> level)
{
    const MutedOutput muted;
    for ([[maybe_unused]] const auto round : state) {
        const MemoryGauge memory;
        const EngineLibrary library(name);
        const std::vector<double> times = AnswerTimes(*library.Start(), level);
        state.counters["median_ms"] = times[times.size() / 2];
        state.counters["worst_ms"] = times.back();
        state.counters["memory_MiB"] = memory.Mebibytes();
    }
}

void Register(const std::string& title, std::optional<int> level)
{
    for (const std::string& name : EngineLibrary::Names())
        benchmark::RegisterBenchmark((title + name).c_str(), EngineAnswer, name, level)
            ->Iterations(1)
            ->Unit(benchmark::kMillisecond);
}

[[maybe_unused]] const bool REGISTERED = [] {
    Register("DefaultLevel/", std::nullopt);
    Register("TopLevel/", AI_LEVEL_MAX);
    return true;
}();

} // namespace
