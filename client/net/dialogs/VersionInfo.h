#pragma once

#include <wx/platinfo.h>

#include <string>
#include <string_view>
#include <vector>

/// One published download of the program.
struct VersionInfo
{
    std::string version;
    std::string platform; ///< One letter: "O" for Mac OS, "L" for any other Unix, "S" for Windows.
    std::string url;

    bool operator==(const VersionInfo&) const = default;
};

/// The downloads that a web page links to, in its order. A link reads
/// `<prefix><version>-<platform>...` and ends at a double quote.
std::vector<VersionInfo> vynFindDownloads(std::string_view page, std::string_view prefix);

/// The first download that fits the system; an empty record when none does.
VersionInfo vynChooseDownload(const std::vector<VersionInfo>& downloads,
                              wxOperatingSystemId system);
