#pragma once

#include "core/game/vynTypes.h"

#include <wx/dialog.h>

#include <memory>

class vynTable;
class wxCheckBox;
class wxSizer;
class wxTextCtrl;

/// The modal "Table settings": whether the game is rated, and its three times. It only checks and
/// returns what the user enters; the board view that opened it tells the table. Main thread only.
class vynOptionDialog : public wxDialog
{
public:
    enum Flag : unsigned int
    {
        FLAG_READ_ONLY = 0x1 ///< The settings cannot be saved.
    };

    vynOptionDialog(wxWindow* parent, wxWindowID id, const wxString& title,
                    std::shared_ptr<vynTable> table, unsigned int flags);

    // The results, after ShowModal has returned wxID_OK.
    bool IsRatedGame() const { return m_rated; }
    const vynTimeInfo& GetNewTimeInfo() const { return m_newTime; }

private:
    void OnButtonSave(wxCommandEvent& event);

    wxSizer* _CreateTimers();
    wxSizer* _CreateButtons(bool readOnly);

    std::shared_ptr<vynTable> m_table;

    wxCheckBox* m_ratedBox = nullptr;
    wxTextCtrl* m_gameField = nullptr;
    wxTextCtrl* m_moveField = nullptr;
    wxTextCtrl* m_freeField = nullptr;

    bool m_rated;
    vynTimeInfo m_newTime;

    wxDECLARE_EVENT_TABLE();
};
