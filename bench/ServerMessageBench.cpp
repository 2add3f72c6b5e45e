// Server messages framed and parsed per second, for a mix like that of a busy server.

#include "net/chesscape/vynChesscapeMessages.h"
#include "net/kestrion/vynKestrionProtocol.h"

#include <benchmark/benchmark.h>

#include <algorithm>

namespace {

/// The stream reaches the framer in the portions of an Ethernet link.
constexpr std::size_t SEGMENT_SIZE = 1460;
constexpr int REPETITIONS = 1000;

template <class Framer>
void FrameAndParse(benchmark::State& state, std::string_view mix, void (*parse)(std::string_view))
{
    std::string stream;
    for (int count = 0; count < REPETITIONS; ++count)
        stream += mix;

    double messages = 0;
    const vynMessageSink sink = [&](std::string_view message) {
        parse(message);
        ++messages;
    };
    for ([[maybe_unused]] const auto round : state) {
        Framer framer;
        for (std::size_t at = 0; at < stream.size(); at += SEGMENT_SIZE)
            benchmark::DoNotOptimize(
                framer.Feed(std::string_view(stream).substr(at, SEGMENT_SIZE), sink));
    }
    state.counters["messages"] = {messages, benchmark::Counter::kIsRate};
}

void ParseKestrion(std::string_view message)
{
    vynCommand command;
    kestrion::ParseCommand(wxString::FromUTF8(message.data(), message.size()), command);
    const wxString content = command.GetParameter("content");
    if (command.type == vynREQUEST_I_TABLE)
        benchmark::DoNotOptimize(kestrion::ParseNetworkTable(content));
    else
        benchmark::DoNotOptimize(kestrion::_ContentTokenizer(content).GetRest());
}

void ParseChesscape(std::string_view message)
{
    const chesscape::Command command = chesscape::ParseIncomingCommand(message).value();
    if (command.word == "update")
        benchmark::DoNotOptimize(chesscape::ParseTableInfoString(command.content));
    else if (command.word == "tMsg")
        benchmark::DoNotOptimize(chesscape::ParseChatLine(command.content));
    else
        benchmark::DoNotOptimize(chesscape::Fields(command.content).GetRest());
}

void KestrionMessages(benchmark::State& state)
{
    FrameAndParse<vynBlankLineFramer>(
        state,
        "op=LOGIN&code=0&content=player42;1516\n\n"
        "op=MOVE&code=0&content=17;player42;1747\n\n"
        "op=MSG&code=0&tid=17&content=player42;好棋, well played\n\n"
        "op=I_TABLE&code=0&content=17;0;0;1200/240/20;900/240/20;850/240/20;ann;1500;bob;1484\n\n",
        ParseKestrion);
}

void ChesscapeMessages(benchmark::State& state)
{
    std::string mix = "[|login=player42|1516|O|]"
                      "[|tCmd=Move|1747|900000|]"
                      "[|tMsg=<player42> 好棋, well played|]"
                      "[|update=17|0|T|1200000|20000|0|ann 1500 bob 1484|]";
    std::replace(mix.begin(), mix.end(), '[', chesscape::STX);
    std::replace(mix.begin(), mix.end(), '|', chesscape::DLE);
    std::replace(mix.begin(), mix.end(), ']', chesscape::ETX);
    FrameAndParse<vynChesscapeFramer>(state, mix, ParseChesscape);
}

} // namespace

BENCHMARK(KestrionMessages)->Unit(benchmark::kMillisecond);
BENCHMARK(ChesscapeMessages)->Unit(benchmark::kMillisecond);
