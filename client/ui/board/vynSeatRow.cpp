/*
 * Builds and updates one side's row of two buttons and four boxed labels. The constructor adds
 * them to the sizer from left to right, and the Show methods then change texts and visibility. The
 * whole view is laid out again just when the leave button appears or goes, or a clock outgrows its
 * box.
 */
#include "ui/board/vynSeatRow.h"

#include "core/game/vynUtil.h"
#include "ui/board/vynBoardButtons.h"

#include <wx/panel.h>
#include <wx/settings.h>
#include <wx/stattext.h>

namespace {

constexpr char NO_PLAYER[] = "*";
constexpr char NO_TIME[] = "00:00";

/// A name takes what the row has to spare, so that no row is wider than the board.
constexpr int MIN_PLAYER_WIDTH = 100;
constexpr int MIN_CLOCK_WIDTH = 50;
constexpr int LABEL_PADDING = 2;

} // namespace

vynSeatRow::vynSeatRow(wxWindow* view, wxWindowID playId, const wxString& playLabel,
                       wxWindowID leaveId)
    : wxBoxSizer(wxHORIZONTAL),
      m_playButton(vynCreateTextButton(view, playId, playLabel)),
      m_leaveButton(vynCreateImageButton(view, leaveId, "button_close.png", _("Leave")))
{
    m_leaveButton->Hide();
    Add(m_playButton, wxSizerFlags().Expand());
    Add(m_leaveButton, wxSizerFlags().Expand());
    // A hidden button takes no room in a sizer. Reserving its height keeps the row from growing
    // when the button appears.
    SetMinSize(wxDefaultCoord, GetLeaveButtonHeight());

    m_player = _AddLabel(view, NO_PLAYER, MIN_PLAYER_WIDTH, 1);
    m_gameClock = _AddLabel(view, NO_TIME, MIN_CLOCK_WIDTH, 0);
    m_moveClock = _AddLabel(view, NO_TIME, MIN_CLOCK_WIDTH, 0);
    m_freeClock = _AddLabel(view, NO_TIME, MIN_CLOCK_WIDTH, 0);
}

void vynSeatRow::ShowPlayer(const vynTableState::Seat& seat)
{
    if (seat.playerId.empty()) {
        m_player->SetLabelText(NO_PLAYER);
        m_player->UnsetToolTip();
        return;
    }

    // A player guest7 with a score of 1500 shows as "guest7 (1500)". The label may shorten this in
    // the middle, so the tooltip carries the full text. SetLabelText keeps an ampersand in a name
    // from being taken for a keyboard mnemonic.
    const wxString text = wxString::Format("%s (%d)", seat.playerId, seat.score);
    m_player->SetLabelText(text);
    m_player->SetToolTip(text);
}

void vynSeatRow::ShowTime(const vynTimeInfo& time)
{
    _ShowClock(*m_gameClock, time.nGame);
    _ShowClock(*m_moveClock, time.nMove);
    _ShowClock(*m_freeClock, time.nFree);
}

void vynSeatRow::ShowLeaveButton(bool show)
{
    // Show returns true when the visibility has really changed, so repeated calls cost no layout.
    if (m_leaveButton->Show(show))
        GetContainingWindow()->Layout();
}

int vynSeatRow::GetLeaveButtonHeight() const
{
    return m_leaveButton->GetBestSize().y;
}

void vynSeatRow::AlignWith(vynSeatRow& other)
{
    wxSize size = m_playButton->GetMinSize();
    // Takes the larger value in each direction: 80 by 30 and 100 by 28 give both buttons 100 by
    // 30. The new size shows after the next layout.
    size.IncTo(other.m_playButton->GetMinSize());
    m_playButton->SetMinSize(size);
    other.m_playButton->SetMinSize(size);
}

wxStaticText* vynSeatRow::_AddLabel(wxWindow* view, const wxString& text, int width, int proportion)
{
    // A label cannot centre its text vertically, so a panel around it makes the box. In the theme's
    // own colours the text is readable on the view's blue.
    auto* box = new wxPanel(view, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxBORDER_SIMPLE);
    box->SetBackgroundColour(wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOW));

    auto* label =
        new wxStaticText(box, wxID_ANY, text, wxDefaultPosition, wxDefaultSize,
                         wxALIGN_CENTRE_HORIZONTAL | wxST_NO_AUTORESIZE | wxST_ELLIPSIZE_MIDDLE);
    // The box's border is taken off, so that box and label together are as wide as asked.
    label->SetMinSize({width - box->GetWindowBorderSize().x, label->GetCharHeight()});

    auto* inside = new wxBoxSizer(wxHORIZONTAL);
    inside->Add(label, wxSizerFlags(1).CentreVertical());
    box->SetSizer(inside);

    Add(box, wxSizerFlags(proportion).Expand());
    return label;
}

void vynSeatRow::_ShowClock(wxStaticText& clock, int seconds)
{
    const wxString text = vynUtil::FormatTime(seconds);
    if (text == clock.GetLabel())
        return;
    clock.SetLabel(text);

    // The label does not resize itself, so a longer text needs a new minimum. If that is 48 and
    // the text takes 58 pixels, the label grows to 62. It does not shrink again for a shorter
    // text, which keeps the row steady.
    const int width = clock.GetTextExtent(text).x + 2 * LABEL_PADDING;
    if (width > clock.GetMinWidth()) {
        clock.SetMinSize({width, clock.GetMinHeight()});
        GetContainingWindow()->Layout();
    }
}
