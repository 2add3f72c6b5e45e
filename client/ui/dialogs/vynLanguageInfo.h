#pragma once

#include <wx/language.h>
#include <wx/string.h>

#include <vector>

/// A language that the user may choose for the interface.
struct vynLanguageInfo
{
    int code = wxLANGUAGE_UNKNOWN; ///< A wxLanguage.
    wxString description;
};

using vynLanguageInfoList = std::vector<vynLanguageInfo>;
