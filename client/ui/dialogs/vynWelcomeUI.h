#pragma once

#include <wx/dialog.h>

class wxCheckBox;
class wxHtmlLinkEvent;

/// The modal "Getting Started" dialog. It only returns the user's choice: ShowModal gives a
/// CommandId, or wxID_CANCEL when the dialog was just closed.
class vynWelcomeUI : public wxDialog
{
public:
    enum CommandId : int
    {
        COMMAND_ID_PLAY = 6000,
        COMMAND_ID_LOGIN,
        COMMAND_ID_OPTIONS
    };

    vynWelcomeUI() = default;
    vynWelcomeUI(wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& position,
                 const wxSize& size, long style);

    /// The size gives way to that of the content.
    bool Create(wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& position,
                const wxSize& size, long style);

    bool ShowNextStartup() const;

private:
    void CreateControls();
    wxSizer* _CreateTextColumn();
    wxSizer* _CreateButtonColumn();

    void OnBtnPlayClick(wxCommandEvent& event);
    void OnBtnLoginClick(wxCommandEvent& event);
    void OnBtnOptionsClick(wxCommandEvent& event);
    void OnHtmlLinkClicked(wxHtmlLinkEvent& event);

    wxCheckBox* m_showNextStartup = nullptr;

    wxDECLARE_DYNAMIC_CLASS(vynWelcomeUI);
    wxDECLARE_EVENT_TABLE();
};
