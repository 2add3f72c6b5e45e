#pragma once

#include "net/dialogs/vynSiteList.h"

#include <wx/dialog.h>

class wxCollapsiblePaneEvent;
class wxRadioButton;
class wxSizer;
class wxTextCtrl;

/// The modal dialog in which the user picks a server and gives a name and password, or asks for a
/// guest's name. It connects to nothing: its caller reads the results after wxID_OK. What one
/// dialog accepted, the next one shows. Main thread only.
class vynLoginUI : public wxDialog
{
public:
    enum : int
    {
        ID_LOGIN_DIALOG = 10000,
        ID_BUTTON_GUEST = 10001,
        ID_USERNAME = 10004,
        ID_PASSWORD,
        ID_RADIO_KESTRION,
        ID_RADIO_CHESSCAPE,
        ID_LINK_KESTRION,
        ID_LINK_CHESSCAPE,
        ID_SERVER_PANE,
        ID_SERVER_ADDRESS,
        ID_SERVER_PORT
    };

    static constexpr long DEFAULT_STYLE =
        wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER | wxTAB_TRAVERSAL;

    /// Create() completes it.
    vynLoginUI() = default;

    /// The configuration must outlive the dialog.
    vynLoginUI(wxWindow* parent, wxConfigBase& config, wxWindowID id, const wxString& title,
               const wxPoint& position = wxDefaultPosition, const wxSize& size = wxDefaultSize,
               long style = DEFAULT_STYLE);

    bool Create(wxWindow* parent, wxConfigBase& config, wxWindowID id, const wxString& title,
                const wxPoint& position = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                long style = DEFAULT_STYLE);

    vynSiteType GetSelectedSiteType() const;
    const wxString& GetServerAddress() const { return m_serverAddress; }
    /// As typed; it begins with the number of a port.
    const wxString& GetServerPort() const { return m_serverPort; }
    const wxString& GetUsername() const { return m_userName; }
    const wxString& GetPassword() const { return m_password; }

private:
    void Init();
    void CreateControls();

    void OnRadioSiteTypeSelected(wxCommandEvent& event);
    void OnLoginClick(wxCommandEvent& event);
    void OnServerPaneChanged(wxCollapsiblePaneEvent& event);

    wxSizer* _CreateSiteGroup();
    wxWindow* _CreateServerPane();
    wxSizer* _CreateAccountGroup();
    wxSizer* _CreateButtons();
    void _ShowChosenSite();

    bool _GetDefaultLoginInfo(vynSiteList::Choice& siteChoice);
    bool _SaveDefaultLoginInfo(vynSiteList::Choice siteChoice);
    static wxString _GenerateGuestUserName();

    wxConfigBase* m_config = nullptr;

    wxRadioButton* m_kestrionRadio = nullptr;
    wxRadioButton* m_chesscapeRadio = nullptr;
    wxTextCtrl* m_addressField = nullptr;
    wxTextCtrl* m_portField = nullptr;
    wxTextCtrl* m_userField = nullptr;
    wxTextCtrl* m_passwordField = nullptr;

    vynSiteList::Choice m_siteChoice = vynSiteList::CHOICE_KESTRION;
    wxString m_serverAddress;
    wxString m_serverPort;
    wxString m_userName;
    wxString m_password;

    wxDECLARE_DYNAMIC_CLASS(vynLoginUI);
    wxDECLARE_EVENT_TABLE();
};
