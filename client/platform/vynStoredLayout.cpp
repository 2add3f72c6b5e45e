/*
 * Maps a window's position and size to four numeric keys below its group. Reads go through
 * ReadPixels, which limits what it finds, while writes store the numbers as they are.
 */
#include "platform/vynStoredLayout.h"

#include <wx/confbase.h>

#include <algorithm>

namespace vynStoredLayout {
namespace {

constexpr long MAX_PIXELS = 30000;

constexpr char KEY_X[] = "/position/x";
constexpr char KEY_Y[] = "/position/y";
constexpr char KEY_WIDTH[] = "/size/x";
constexpr char KEY_HEIGHT[] = "/size/y";

} // namespace

bool ReadPixels(const wxConfigBase& config, const wxString& key, int& value)
{
    long stored = 0;
    if (!config.Read(key, &stored))
        return false;
    // Limited while still a long, which may be wider than int: 100000 becomes 30000 and -50000
    // becomes -30000.
    value = static_cast<int>(std::clamp(stored, -MAX_PIXELS, MAX_PIXELS));
    return true;
}

bool ReadPosition(const wxConfigBase& config, const wxString& group, wxPoint& position)
{
    // The y key is read only if x was found. With y missing the result is false, but position.x
    // has already been replaced.
    return ReadPixels(config, group + KEY_X, position.x) &&
           ReadPixels(config, group + KEY_Y, position.y);
}

bool ReadSize(const wxConfigBase& config, const wxString& group, wxSize& size)
{
    return ReadPixels(config, group + KEY_WIDTH, size.x) &&
           ReadPixels(config, group + KEY_HEIGHT, size.y);
}

void WritePosition(wxConfigBase& config, const wxString& group, const wxPoint& position)
{
    config.Write(group + KEY_X, position.x);
    config.Write(group + KEY_Y, position.y);
}

void WriteSize(wxConfigBase& config, const wxString& group, const wxSize& size)
{
    config.Write(group + KEY_WIDTH, size.x);
    config.Write(group + KEY_HEIGHT, size.y);
}

} // namespace vynStoredLayout
