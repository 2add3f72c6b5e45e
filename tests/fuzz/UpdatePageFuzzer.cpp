// The web page that lists the downloads, through to the link that the user is offered.

#include "net/dialogs/VersionInfo.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    constexpr std::string_view PREFIX = "http://files.example/Vynmarch-";

    const std::string page(data, data + size);
    const std::vector<VersionInfo> downloads = vynFindDownloads(page, PREFIX);
    for (const wxOperatingSystemId system : {wxOS_MAC, wxOS_UNIX, wxOS_WINDOWS}) {
        const VersionInfo offer = vynChooseDownload(downloads, system);
        // No page may lead the user away from the download area.
        if (offer != VersionInfo() && !offer.url.starts_with(PREFIX))
            std::abort();
    }
    return 0;
}
