#pragma once

#include "ui/board/vynTableState.h"

#include <wx/sizer.h>

class wxButton;
class wxStaticText;

/// The row of controls for one side of a board view: the buttons that take and leave the seat, the
/// player's name, and the game, move and free clocks. The sizer that it is added to owns it.
class vynSeatRow : public wxBoxSizer
{
public:
    vynSeatRow(wxWindow* view, wxWindowID playId, const wxString& playLabel, wxWindowID leaveId);

    void ShowPlayer(const vynTableState::Seat& seat);
    void ShowTime(const vynTimeInfo& time);
    void ShowLeaveButton(bool show);

    int GetLeaveButtonHeight() const;

    /// Gives the first buttons of two rows one width, so that the rest lines up.
    void AlignWith(vynSeatRow& other);

private:
    wxStaticText* _AddLabel(wxWindow* view, const wxString& text, int width, int proportion);
    void _ShowClock(wxStaticText& clock, int seconds);

    wxButton* m_playButton;
    wxButton* m_leaveButton;
    wxStaticText* m_player;
    wxStaticText* m_gameClock;
    wxStaticText* m_moveClock;
    wxStaticText* m_freeClock;
};
