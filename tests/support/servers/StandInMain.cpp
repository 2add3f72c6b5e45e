// A stand-in server to try the program against by hand. It prints its port and serves on 127.0.0.1
// until it is interrupted.

#include "support/servers/StandInServer.h"

#include <unistd.h>

#include <charconv>
#include <cstdint>
#include <cstdlib>
#include <iostream>

namespace {

bool ReadPort(std::string_view text, std::uint16_t& port)
{
    const char* const end = text.data() + text.size();
    const std::from_chars_result result = std::from_chars(text.data(), end, port);
    return result.ec == std::errc() && result.ptr == end;
}

} // namespace

int main(int argc, char** argv)
try {
    const std::string_view kind = argc > 1 ? argv[1] : "";
    std::uint16_t port = 0;
    if ((kind != "kestrion" && kind != "chesscape") || (argc > 2 && !ReadPort(argv[2], port))) {
        std::cerr << "Usage: stand_in_server kestrion|chesscape [PORT]\n";
        return EXIT_FAILURE;
    }

    const support::StandInServer server(
        kind == "kestrion" ? support::Protocol::Kestrion : support::Protocol::Chesscape, port);
    std::cout << server.Port() << std::endl;
    pause();
    return EXIT_SUCCESS;
} catch (const std::exception& failure) {
    std::cerr << failure.what() << '\n';
    return EXIT_FAILURE;
}
