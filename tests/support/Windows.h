// What tests of real windows do as the user, and how they look at the result.
#pragma once

#include "support/ChildProcess.h"
#include "support/EventPump.h"

#include <wx/button.h>
#include <wx/listctrl.h>
#include <wx/toplevel.h>

#include <string>
#include <vector>

namespace support {

/// The first window of that class under the parent, with that id if one is given; else null.
template <class Window>
Window* FindChild(const wxWindow& parent, wxWindowID id = wxID_ANY)
{
    for (wxWindow* child : parent.GetChildren()) {
        auto* found = dynamic_cast<Window*>(child);
        if (found == nullptr || (id != wxID_ANY && child->GetId() != id))
            found = FindChild<Window>(*child, id);
        if (found != nullptr)
            return found;
    }
    return nullptr;
}

/// Has a control report the user's action, as the toolkit would.
inline void SendCommand(wxWindow& control, wxEventType type)
{
    wxCommandEvent event(type, control.GetId());
    event.SetEventObject(&control);
    control.ProcessWindowEvent(event);
}

inline void PressButton(const wxWindow& parent, wxWindowID id)
{
    SendCommand(*FindChild<wxButton>(parent, id), wxEVT_BUTTON);
}

/// Real input through xdotool, with the pointer first moved to a point of the screen.
inline bool InputAt(const wxPoint& point, std::vector<std::string> commands)
{
    commands.insert(commands.begin(),
                    {"xdotool", "mousemove", std::to_string(point.x), std::to_string(point.y)});
    return ChildProcess(commands).Wait() == 0;
}

inline wxPoint CentreOf(const wxWindow& window)
{
    return window.GetScreenPosition() + window.GetSize() / 2;
}

/// Shows a top-level window and waits until it is on the screen.
[[nodiscard]] inline bool ShowAndWait(wxTopLevelWindow& window)
{
    window.Show();
    return WaitUntil([&] { return window.IsShownOnScreen(); });
}

/// A column of a list, from the top.
inline std::vector<std::string> ColumnOf(const wxListCtrl& list, int column)
{
    std::vector<std::string> cells;
    cells.reserve(list.GetItemCount());
    for (long row = 0; row < list.GetItemCount(); ++row)
        cells.push_back(list.GetItemText(row, column).utf8_string());
    return cells;
}

} // namespace support
