#pragma once

#include <wx/panel.h>

class wxBoxSizer;
class wxCheckBox;
class wxStaticText;

/// The practice board's panel for the engine: its difficulty, its name, and whether the user plays
/// both sides. The parent window, which owns it, gets the check box's events and those of the
/// slider that change the level. Main thread only.
class vynAISettings : public wxPanel
{
public:
    vynAISettings(wxWindow* parent, wxWindowID id, const wxString& title, int level);

    void SetAIInfo(const wxString& info);
    bool IsPlayWithSelf() const;

    bool Layout() override;

private:
    void OnAISliderUpdate(wxScrollEvent& event);

    void _CreateUI();
    wxSizer* _CreateEngineGroup();

    wxString m_title;
    int m_level;
    wxBoxSizer* m_authorRow = nullptr;
    wxStaticText* m_author = nullptr;
    wxCheckBox* m_playWithSelf = nullptr;

    wxDECLARE_EVENT_TABLE();
};
