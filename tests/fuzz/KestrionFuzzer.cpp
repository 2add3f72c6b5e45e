// The bytes of a Kestrion server, through the framer to the player, its site and its tables.

#include "ReplayedServer.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string stream(data, data + size);
    fuzz::ReplayServer(vynSITE_TYPE_REMOTE, fuzz::CutIntoMessages<vynBlankLineFramer>(stream));
    return 0;
}
