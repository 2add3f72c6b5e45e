// The bytes of a Chesscape server, through the framer to the player, its site and its tables.

#include "ReplayedServer.h"
#include "net/chesscape/vynChesscapeFramer.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string stream(data, data + size);
    fuzz::ReplayServer(vynSITE_TYPE_CHESSCAPE, fuzz::CutIntoMessages<vynChesscapeFramer>(stream));
    return 0;
}
