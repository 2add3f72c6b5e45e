/*
 * Finds the program's downloads in the text of a web page and picks the one for an operating
 * system. The choice compares platform letters and not versions, so the page's order decides
 * between several that fit.
 */
#include "net/dialogs/VersionInfo.h"

#include <algorithm>

namespace {

bool Fits(const std::string& platform, wxOperatingSystemId system)
{
    // The wxOS constants here are masks covering several systems, hence bit tests instead of
    // comparisons.
    return (platform == "O" && (system & wxOS_MAC) != 0) ||
           (platform == "L" && (system & wxOS_UNIX) != 0) ||
           (platform == "S" && (system & wxOS_WINDOWS) != 0);
}

} // namespace

std::vector<VersionInfo> vynFindDownloads(std::string_view page, std::string_view prefix)
{
    constexpr auto NONE = std::string_view::npos;

    std::vector<VersionInfo> downloads;
    for (std::size_t start = page.find(prefix); start != NONE;) {
        const std::size_t versionStart = start + prefix.size();
        const std::size_t hyphen = page.find('-', versionStart);
        if (hyphen == NONE)
            break;
        const std::size_t end = std::min(page.find('"', hyphen), page.size());

        // With the prefix "p/" a link "p/1.5-L.tgz" gives version 1.5, platform L and the whole
        // link as url.
        downloads.push_back(
            {.version = std::string(page.substr(versionStart, hyphen - versionStart)),
             .platform = std::string(page.substr(hyphen + 1, 1)),
             .url = std::string(page.substr(start, end - start))});
        start = page.find(prefix, end);
    }
    return downloads;
}

VersionInfo vynChooseDownload(const std::vector<VersionInfo>& downloads, wxOperatingSystemId system)
{
    const auto found = std::ranges::find_if(downloads, [system](const VersionInfo& download) {
        return Fits(download.platform, system);
    });
    return found == downloads.end() ? VersionInfo() : *found;
}
