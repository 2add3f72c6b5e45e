/*
 * Lets the user choose one of two servers, edit its address, port and account, and log in by name
 * or as a guest. One static site list holds the data of both servers; the fields show the chosen
 * row, and a login copies them into the members that the getters return and then into that row.
 * Create depends on its order: the configuration is read first, the controls are built next, and
 * the fields are filled last. Typed text reaches the list and the configuration only when a login
 * passes the port check.
 */
#include "net/dialogs/vynLoginUI.h"

#include "core/game/vynUtil.h"
#include "vynProduct.h"

#include <wx/button.h>
#include <wx/collpane.h>
#include <wx/confbase.h>
#include <wx/hyperlink.h>
#include <wx/log.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/valtext.h>

#include <algorithm>

namespace {

constexpr char KEY_SITE_CHOICE[] = "/Sites/siteChoice";

/// The Chesscape client knows a guest by the text up to "#".
constexpr char GUEST_PREFIX[] = "Guest#zv";
constexpr unsigned int MAX_GUEST_NUMBER = 10'000;

// These sizes are independent of the display's resolution and go through FromDIP before use.
constexpr int BORDER = 5;
constexpr int GUEST_BUTTON_GAP = 15;
constexpr int ADDRESS_WIDTH = 200;
constexpr int PORT_WIDTH = 50;
constexpr int USER_WIDTH = 130;
constexpr int PASSWORD_WIDTH = 100;

// Shared by all dialogs of the process and kept after one closes, so a password that the keyring
// refused is still there for the next dialog.
vynSiteList s_siteList;

/// No border on top: a group box keeps room for a caption there even without one.
wxSizerFlags Cell(const wxWindow* window, int proportion = 0)
{
    return wxSizerFlags(proportion)
        .CentreVertical()
        .Border(wxALL & ~wxTOP, window->FromDIP(BORDER));
}

/// Adds a label and its field to a group's row.
wxTextCtrl* AddField(wxStaticBoxSizer& row, const wxString& label, wxWindowID id, int width,
                     int proportion, long style = 0)
{
    wxWindow* box = row.GetStaticBox();
    // The gap stands only between fields: the first field finds the row empty and gets none.
    if (!row.IsEmpty())
        row.AddSpacer(box->FromDIP(BORDER));
    row.Add(new wxStaticText(box, wxID_STATIC, label), Cell(box));

    auto* field = new wxTextCtrl(box, id, {}, wxDefaultPosition, wxDefaultSize, style);
    // The width is for the text: the theme's padding comes on top of it.
    field->SetMinSize(field->GetSizeFromTextSize(box->FromDIP(width)));
    // With a proportion of 1 the field takes the row's spare width when the dialog grows; with 0
    // it keeps its minimum.
    row.Add(field, Cell(box, proportion));
    return field;
}

} // namespace

// Creation by class name runs the default constructor, so such an object has no window until
// Create is called.
wxIMPLEMENT_DYNAMIC_CLASS(vynLoginUI, wxDialog);

// Both login buttons share one handler, which tells them apart by the event's id. wxID_CANCEL has
// no entry, so the toolkit's own handling closes the dialog.
wxBEGIN_EVENT_TABLE(vynLoginUI, wxDialog)
    EVT_RADIOBUTTON(ID_RADIO_KESTRION, vynLoginUI::OnRadioSiteTypeSelected)
    EVT_RADIOBUTTON(ID_RADIO_CHESSCAPE, vynLoginUI::OnRadioSiteTypeSelected)
    EVT_BUTTON(ID_BUTTON_GUEST, vynLoginUI::OnLoginClick)
    EVT_BUTTON(wxID_OK, vynLoginUI::OnLoginClick)
    EVT_COLLAPSIBLEPANE_CHANGED(ID_SERVER_PANE, vynLoginUI::OnServerPaneChanged)
wxEND_EVENT_TABLE()

vynLoginUI::vynLoginUI(wxWindow* parent, wxConfigBase& config, wxWindowID id, const wxString& title,
                       const wxPoint& position, const wxSize& size, long style)
{
    Create(parent, config, id, title, position, size, style);
}

bool vynLoginUI::Create(wxWindow* parent, wxConfigBase& config, wxWindowID id,
                        const wxString& title, const wxPoint& position, const wxSize& size,
                        long style)
{
    m_config = &config;
    // Needs m_config, and must run before CreateControls, whose port validator is bound to a
    // member filled here.
    Init();

    // Command events that nothing here handles stop at the dialog instead of going on to the
    // parent.
    SetExtraStyle(wxWS_EX_BLOCK_EVENTS);
    wxDialog::Create(parent, id, title, position, size, style);
    CreateControls();
    // Fits the window to its contents and makes that the smallest size, so the sizer must be set
    // by now. Centring follows, once the size is known.
    GetSizer()->SetSizeHints(this);
    Centre();

    // SetValue sends no radio button event, so the fields need the explicit call below.
    const bool isKestrion = m_siteChoice == vynSiteList::CHOICE_KESTRION;
    (isKestrion ? m_kestrionRadio : m_chesscapeRadio)->SetValue(true);
    _ShowChosenSite();
    m_userField->SetFocus();
    return true;
}

vynSiteType vynLoginUI::GetSelectedSiteType() const
{
    return s_siteList[m_siteChoice].siteType;
}

// Falls back to Kestrion when no valid choice is saved. The members then take the list's present
// values, whether loaded, built in or left by an earlier dialog.
void vynLoginUI::Init()
{
    if (!_GetDefaultLoginInfo(m_siteChoice))
        m_siteChoice = vynSiteList::CHOICE_KESTRION;

    const SiteInfo& site = s_siteList[m_siteChoice];
    m_serverAddress = site.host;
    m_serverPort = site.port;
    m_userName = site.user;
    m_password = site.password;
}

void vynLoginUI::CreateControls()
{
    const int border = FromDIP(BORDER);
    const wxSizerFlags row = wxSizerFlags().Expand().Border(wxLEFT | wxRIGHT, 2 * border);

    auto* column = new wxBoxSizer(wxVERTICAL);
    column->Add(_CreateSiteGroup(), row);
    column->AddSpacer(border);
    column->Add(_CreateServerPane(), row);
    column->Add(_CreateAccountGroup(), row);
    column->AddSpacer(2 * border);
    column->Add(_CreateButtons(), wxSizerFlags().Centre().Border(wxALL, border));
    SetSizer(column);
}

// Refills all four fields from the other row. Text typed but not yet accepted is lost, because
// only OnLoginClick copies fields into the list.
void vynLoginUI::OnRadioSiteTypeSelected(wxCommandEvent& event)
{
    switch (event.GetId()) {
    case ID_RADIO_KESTRION:
        m_siteChoice = vynSiteList::CHOICE_KESTRION;
        break;
    case ID_RADIO_CHESSCAPE:
        m_siteChoice = vynSiteList::CHOICE_CHESSCAPE;
        break;
    default:
        wxLogError("%s: Unknown site ID [%d].", __func__, event.GetId());
        return;
    }
    _ShowChosenSite();
}

void vynLoginUI::OnLoginClick(wxCommandEvent& event)
{
    m_serverAddress = m_addressField->GetValue();
    m_serverPort = m_portField->GetValue();
    // Only tests the text, which is then kept as typed: "80" passes, "0" and "70000" leave the
    // dialog open with the list unchanged.
    if (!vynParsePort(m_serverPort)) {
        wxLogError(_("The port [%s] is invalid."), m_serverPort);
        return;
    }

    const bool asGuest = event.GetId() == ID_BUTTON_GUEST;
    m_userName = asGuest ? _GenerateGuestUserName() : m_userField->GetValue();
    m_password = m_passwordField->GetValue();

    s_siteList.SetServer(m_siteChoice, m_serverAddress, m_serverPort);
    // A guest login stores only the server, so the account kept for the site is still offered next
    // time.
    if (!asGuest)
        s_siteList.SetAccount(m_siteChoice, m_userName, m_password);
    _SaveDefaultLoginInfo(m_siteChoice);
    // Both login buttons end with wxID_OK; the caller can tell a guest only by the name.
    EndDialog(wxID_OK);
}

void vynLoginUI::OnServerPaneChanged(wxCollapsiblePaneEvent& event)
{
    event.Skip();

    // The dialog follows the pane here: the toolkit's own resizing keeps the open pane's room
    // after it closes. The pane has its new size only once this event is over.
    CallAfter([this] {
        const wxSize fitting = GetSizer()->ComputeFittingClientSize(this);
        // The new minimum goes first, since the old one could keep a closed pane's dialog too
        // tall. The width only grows: at 500 wide with a fit of 420 by 260, the dialog becomes 500
        // by 260.
        SetMinClientSize(fitting);
        SetClientSize(std::max(GetClientSize().x, fitting.x), fitting.y);
    });
}

wxSizer* vynLoginUI::_CreateSiteGroup()
{
    auto* group = new wxStaticBoxSizer(wxVERTICAL, this);
    wxWindow* box = group->GetStaticBox();

    // The links stand in a column of their own, their left edges in line.
    auto* grid = new wxFlexGridSizer(/*cols=*/2, /*vgap=*/0, /*hgap=*/box->FromDIP(BORDER));
    grid->AddGrowableCol(0);
    const auto addSite = [&](wxRadioButton* radio, wxWindowID linkId, const wxString& url) {
        grid->Add(radio, Cell(box));
        grid->Add(new wxHyperlinkCtrl(box, linkId, url, url), Cell(box));
    };
    // wxRB_GROUP starts a group that the next radio button joins, so this one must be created
    // first.
    m_kestrionRadio = new wxRadioButton(box, ID_RADIO_KESTRION, _("Kestrion"), wxDefaultPosition,
                                        wxDefaultSize, wxRB_GROUP);
    addSite(m_kestrionRadio, ID_LINK_KESTRION, vynKESTRION_URL);
    m_chesscapeRadio = new wxRadioButton(box, ID_RADIO_CHESSCAPE, _("Chesscape"));
    addSite(m_chesscapeRadio, ID_LINK_CHESSCAPE, vynCHESSCAPE_URL);

    group->Add(grid, wxSizerFlags().Expand());
    return group;
}

wxWindow* vynLoginUI::_CreateServerPane()
{
    // wxCP_NO_TLW_RESIZE leaves the dialog's size to OnServerPaneChanged.
    auto* pane =
        new wxCollapsiblePane(this, ID_SERVER_PANE, _("Server &Address"), wxDefaultPosition,
                              wxDefaultSize, wxCP_DEFAULT_STYLE | wxCP_NO_TLW_RESIZE);
    // The fields belong to the pane's inner window, the part that is hidden when the pane closes.
    auto* row = new wxStaticBoxSizer(wxHORIZONTAL, pane->GetPane());
    m_addressField = AddField(*row, _("Name/IP:"), ID_SERVER_ADDRESS, ADDRESS_WIDTH, 0);
    m_portField = AddField(*row, _("Port:"), ID_SERVER_PORT, PORT_WIDTH, 1);
    // Filters keystrokes only; the range of the number is checked in OnLoginClick.
    m_portField->SetValidator(wxTextValidator(wxFILTER_DIGITS, &m_serverPort));
    pane->GetPane()->SetSizer(row);
    return pane;
}

wxSizer* vynLoginUI::_CreateAccountGroup()
{
    auto* row = new wxStaticBoxSizer(wxHORIZONTAL, this);
    m_userField = AddField(*row, _("Username:"), ID_USERNAME, USER_WIDTH, 0);
    m_passwordField = AddField(*row, _("Password:"), ID_PASSWORD, PASSWORD_WIDTH, 1, wxTE_PASSWORD);
    return row;
}

wxSizer* vynLoginUI::_CreateButtons()
{
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    row->Add(new wxButton(this, ID_BUTTON_GUEST, _("Login as &Guest")), Cell(this));
    row->AddSpacer(FromDIP(GUEST_BUTTON_GAP));

    auto* login = new wxButton(this, wxID_OK, _("&Login"));
    // Enter presses this button rather than the guest one.
    login->SetDefault();
    row->Add(login, Cell(this));
    row->Add(new wxButton(this, wxID_CANCEL, _("Cancel")), Cell(this));
    return row;
}

void vynLoginUI::_ShowChosenSite()
{
    const SiteInfo& site = s_siteList[m_siteChoice];
    m_addressField->ChangeValue(site.host);
    m_portField->ChangeValue(site.port);
    m_userField->ChangeValue(site.user);
    m_passwordField->ChangeValue(site.password);
}

// On false, neither the argument nor the list has changed. The rows are loaded only after a valid
// choice was found.
bool vynLoginUI::_GetDefaultLoginInfo(vynSiteList::Choice& siteChoice)
{
    // Read whole: the toolkit's reading into an int asserts on a larger number, then cuts it.
    long saved = 0;
    if (!m_config->Read(KEY_SITE_CHOICE, &saved))
        return false;
    // The number will index the rows, so only 0 and 1 may pass.
    if (saved < 0 || saved >= vynSiteList::CHOICE_COUNT) {
        wxLogError("%s: Unknown site choice [%ld].", __func__, saved);
        return false;
    }

    siteChoice = static_cast<vynSiteList::Choice>(saved);
    s_siteList.Load(*m_config);
    return true;
}

// Saves both rows, not just the chosen one.
bool vynLoginUI::_SaveDefaultLoginInfo(vynSiteList::Choice siteChoice)
{
    m_config->Write(KEY_SITE_CHOICE, static_cast<int>(siteChoice));
    s_siteList.Save(*m_config);
    return true;
}

// A random number of 4821 gives "Guest#zv4821".
wxString vynLoginUI::_GenerateGuestUserName()
{
    return GUEST_PREFIX + vynUtil::IntToString(vynUtil::GenerateRandomNumber(MAX_GUEST_NUMBER));
}
