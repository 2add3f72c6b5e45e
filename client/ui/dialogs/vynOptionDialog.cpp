/*
 * Shows a table's rated flag and times for editing and keeps the checked result for the caller.
 * The constructor fills the controls from the table, and OnButtonSave reads them back, converts
 * minutes to seconds and closes the dialog if all three times pass. After an error the dialog
 * stays open with the user's entries.
 */
#include "ui/dialogs/vynOptionDialog.h"

#include "core/game/vynUtil.h"
#include "core/play/vynTable.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/log.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <algorithm>
#include <climits>

namespace {

constexpr int SECONDS_PER_MINUTE = 60;
// The largest number of minutes whose seconds still fit into an int; with 32 bits that is
// 35791394, or 2147483640 seconds.
constexpr int MAX_GAME_MINUTES = INT_MAX / SECONDS_PER_MINUTE;

constexpr int BORDER = 10;
constexpr int GAP = 20;
constexpr int MIN_FIELD_WIDTH = 50;

wxTextCtrl* AddTimeField(wxStaticBoxSizer& row, const wxString& label, int value)
{
    // The controls of a static box sizer are made children of its box, not of the dialog.
    wxWindow* box = row.GetStaticBox();
    const auto flags = wxSizerFlags().CentreVertical().Border(wxLEFT | wxTOP | wxBOTTOM, BORDER);
    row.Add(new wxStaticText(box, wxID_ANY, label), flags);

    auto* field = new wxTextCtrl(box, wxID_ANY, vynUtil::IntToString(value));
    // Measured in the field's own font, so that a large font widens the field beyond the fixed
    // minimum.
    const int fourDigits = field->GetSizeFromText("0000").x;
    field->SetInitialSize({std::max(MIN_FIELD_WIDTH, fourDigits), wxDefaultCoord});
    row.Add(field, flags);
    return field;
}

} // namespace

wxBEGIN_EVENT_TABLE(vynOptionDialog, wxDialog)
    EVT_BUTTON(wxID_OK, vynOptionDialog::OnButtonSave)
wxEND_EVENT_TABLE()

vynOptionDialog::vynOptionDialog(wxWindow* parent, wxWindowID id, const wxString& title,
                                 std::shared_ptr<vynTable> table, unsigned int flags)
    : wxDialog(parent, id, title),
      m_table(std::move(table)),
      m_rated(m_table->GetGameType() == vynGAME_TYPE_RATED)
{
    // The table must not be null: its game type has already been read for m_rated, which works
    // because m_table is declared, and so initialised, before it.
    m_ratedBox = new wxCheckBox(this, wxID_ANY, _("&Rated Game"));
    m_ratedBox->SetValue(m_rated);

    auto* column = new wxBoxSizer(wxVERTICAL);
    column->Add(m_ratedBox, wxSizerFlags().Expand().Border(wxALL, BORDER));
    column->Add(_CreateTimers(), wxSizerFlags().Expand().Border(wxALL, BORDER));
    column->Add(_CreateButtons((flags & FLAG_READ_ONLY) != 0),
                wxSizerFlags().Centre().Border(wxALL, BORDER));
    SetSizerAndFit(column);
}

wxSizer* vynOptionDialog::_CreateTimers()
{
    const vynTimeInfo& time = m_table->GetInitialTime();
    auto* row = new wxStaticBoxSizer(wxHORIZONTAL, this, _("&Timers"));
    // The table counts in seconds but the field in whole minutes: 1200 shows as 20.
    m_gameField = AddTimeField(*row, _("Game: \n(minutes)"), time.nGame / SECONDS_PER_MINUTE);
    row->Add(GAP, GAP);
    m_moveField = AddTimeField(*row, _("Move: \n(seconds)"), time.nMove);
    row->Add(GAP, GAP);
    m_freeField = AddTimeField(*row, _("Free: \n(seconds)"), time.nFree);
    row->AddSpacer(BORDER);
    return row;
}

wxSizer* vynOptionDialog::_CreateButtons(bool readOnly)
{
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    row->Add(new wxButton(this, wxID_CANCEL, _("&Cancel")));
    row->Add(GAP, GAP);

    auto* save = new wxButton(this, wxID_OK, _("&Save Settings"));
    // Read-only blocks just this button. The fields can still be edited, but the entries go
    // nowhere.
    save->Enable(!readOnly);
    row->Add(save);
    return row;
}

// The event is not skipped, so the dialog's default handling of OK, which would close it, does not
// run. EndModal below is the way out after a successful check.
void vynOptionDialog::OnButtonSave(wxCommandEvent& /*event*/)
{
    m_rated = m_ratedBox->GetValue();

    const int gameMinutes = vynUtil::StringToInt(m_gameField->GetValue());
    const int moveSeconds = vynUtil::StringToInt(m_moveField->GetValue());
    const int freeSeconds = vynUtil::StringToInt(m_freeField->GetValue());

    // The checks run in order and the first one to fail is reported. The upper limit protects the
    // multiplication below from overflow. A move time of 0 is accepted, while the game and free
    // times must be positive.
    if (gameMinutes <= 0 || gameMinutes > MAX_GAME_MINUTES) {
        wxLogError(_("Game Time [%s] is invalid."), m_gameField->GetValue());
    } else if (moveSeconds < 0) {
        wxLogError(_("Move Time [%s] is invalid."), m_moveField->GetValue());
    } else if (freeSeconds <= 0) {
        wxLogError(_("Free Time [%s] is invalid."), m_freeField->GetValue());
    } else {
        m_newTime = {gameMinutes * SECONDS_PER_MINUTE, moveSeconds, freeSeconds};
        EndModal(wxID_OK);
    }
}
