// The positions and sizes of windows in the configuration. A window's group, such as
// "/Layout/Frame", holds "position/x", "position/y", "size/x" and "size/y".
//
// Reading gives false at the first key that is missing or holds no number, and leaves that value
// alone. A number beyond any display is cut down to one that can be added to without overflow.
#pragma once

#include <wx/gdicmn.h>

class wxConfigBase;

namespace vynStoredLayout {

bool ReadPixels(const wxConfigBase& config, const wxString& key, int& value);
bool ReadPosition(const wxConfigBase& config, const wxString& group, wxPoint& position);
bool ReadSize(const wxConfigBase& config, const wxString& group, wxSize& size);

void WritePosition(wxConfigBase& config, const wxString& group, const wxPoint& position);
void WriteSize(wxConfigBase& config, const wxString& group, const wxSize& size);

} // namespace vynStoredLayout
