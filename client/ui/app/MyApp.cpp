#include "ui/app/MyApp.h"

#include "core/play/vynAIPluginMgr.h"
#include "core/site/vynSiteManager.h"
#include "platform/vynFonts.h"
#include "platform/vynStoredLayout.h"
#include "ui/app/MyFrame.h"
#include "ui/app/vynLanguages.h"
#include "ui/app/vynPlacement.h"
#include "ui/app/vynSiteWindows.h"
#include "vynProduct.h"

#include <wx/fileconf.h>
#include <wx/imagpng.h>

#include <utility>

namespace {

constexpr char FRAME_LAYOUT[] = "/Layout/Frame";

} // namespace

wxBEGIN_EVENT_TABLE(MyApp, wxApp)
    wx__DECLARE_EVT1(vynEVT_APP_SITE_CLOSE_READY, wxID_ANY,
                     wxThreadEventHandler(MyApp::OnCloseReady_FromSite))
wxEND_EVENT_TABLE()

// After the dialog's end, because whoever opened it has yet to return.
MyApp::MyApp() : m_modalDialogs([this] { CallAfter(&MyApp::_ResumeClosing); })
{
    // Before the toolkit starts and reads the names of the home and program folders.
    vynLanguages::EnableNonAsciiText();
    SetAppName(vynAPP_NAME);
}

MyApp::~MyApp() = default;

bool MyApp::OnInit()
{
    if (!wxApp::OnInit())
        return false;

    m_config = std::make_unique<wxFileConfig>(vynAPP_NAME);
    // A "$" in a file name or a user name is just that.
    m_config->SetExpandEnvVars(false);
    _LoadAppOptions();
    _SetupLanguageAndLocale();
    vynFonts::StartLoading();
    wxImage::AddHandler(new wxPNGHandler);

    _CreateFrame();
    return true;
}

int MyApp::OnExit()
{
    vynAIPluginMgr::DeleteInstance();
    vynSiteManager::DeleteInstance();
    _SaveAppOptions();
    m_config.reset();
    return wxApp::OnExit();
}

MyFrame* MyApp::GetFrame() const
{
    return static_cast<MyFrame*>(m_frame.get());
}

void MyApp::SetOption(const wxString& name, const wxString& value)
{
    m_options.SetOption(name, value);
}

void MyApp::SaveCurrentLanguage(int language)
{
    SetOption(vynOPTION_LANGUAGE, GetLanguageName(language));
}

void MyApp::GetLanguageList(vynLanguageInfoList& languages) const
{
    languages = vynLanguages::GetList();
}

wxString MyApp::GetLanguageName(int language)
{
    return vynLanguages::ToName(language);
}

int MyApp::SelectLanguage()
{
    return vynLanguages::AskUser();
}

void MyApp::_SetupLanguageAndLocale()
{
    m_language = _LoadCurrentLanguage();
    if (m_language == wxLANGUAGE_UNKNOWN)
        m_language = _SelectAndSaveLanguage();
    vynLanguages::Activate(m_language, m_locale);
}

int MyApp::_LoadCurrentLanguage() const
{
    return vynLanguages::FromName(GetOption(vynOPTION_LANGUAGE));
}

int MyApp::_SelectAndSaveLanguage()
{
    const int answer = SelectLanguage();
    const int language = answer == wxLANGUAGE_UNKNOWN ? wxLANGUAGE_DEFAULT : answer;
    SaveCurrentLanguage(language);
    return language;
}

bool MyApp::GetDefaultFrameLayout(wxPoint& position, wxSize& size) const
{
    position = wxDefaultPosition;
    size = wxSize(0, 0);
    return vynStoredLayout::ReadPosition(*m_config, FRAME_LAYOUT, position) &&
           vynStoredLayout::ReadSize(*m_config, FRAME_LAYOUT, size);
}

bool MyApp::SaveDefaultFrameLayout(const wxPoint& position, const wxSize& size)
{
    vynStoredLayout::WritePosition(*m_config, FRAME_LAYOUT, position);
    vynStoredLayout::WriteSize(*m_config, FRAME_LAYOUT, size);
    return true;
}

void MyApp::_CreateFrame()
{
    wxPoint position;
    wxSize size;
    const wxRect wanted = GetDefaultFrameLayout(position, size)
                              ? wxRect(position, size)
                              : vynPlacement::DefaultFrame(wxGetClientDisplayRect());
    const wxRect place = vynPlacement::FitFrame(wanted, vynPlacement::DisplayAreaOf(wanted));

    m_frame = new MyFrame(nullptr, wxID_ANY, vynAPP_NAME, place.GetPosition(), place.GetSize(),
                          wxDEFAULT_FRAME_STYLE | wxHSCROLL | wxVSCROLL);
    SetTopWindow(m_frame);
    _ConnectSitesToFrame();
    // Before showing, since some ports tell of it at once.
    m_frame->Bind(wxEVT_SHOW, &MyApp::_OnFrameShown, this);
    m_frame->Show();
}

void MyApp::_OnFrameShown(wxShowEvent& event)
{
    event.Skip();
    // The local site's hidden players list costs the toolkit about as much as the rest of the
    // frame, so it is made while the frame goes to the screen. That is still before the frame's
    // first idle time, and so before the welcome.
    if (event.IsShown() && !std::exchange(m_hasFrameAppeared, true))
        CallAfter(&MyApp::_CreateLocalSite);
}

void MyApp::_ConnectSitesToFrame()
{
    MyFrame& frame = *GetFrame();
    m_siteWindows = std::make_unique<vynSiteWindows>(frame, *m_config);
    vynSiteManager::GetInstance()->SetContext({.tableWindows = frame,
                                               .playersLists = frame,
                                               .dialogs = *m_siteWindows,
                                               .prompts = *m_siteWindows,
                                               .options = m_options,
                                               .application = *this});
}

void MyApp::_CreateLocalSite()
{
    // Its players list would outlive the frame, or keep a quitting program alive.
    if (m_closing || !m_frame)
        return;
    vynSiteManager::GetInstance()->CreateLocalSite();
    vynAIPluginMgr::SetDefaultPluginName(GetOption(vynOPTION_DEFAULT_AI));
}

void MyApp::ConnectToServer(vynSiteType type, const vynServerAddress& address,
                            const wxString& userName, const wxString& password)
{
    // A login made while the logouts go out would keep a program alive that has half ended.
    if (m_closing)
        return;

    vynSiteManager* sites = vynSiteManager::GetInstance();
    vynSite* site = sites->FindSite(address);
    if (site == nullptr)
        site = sites->CreateSite(type, address, userName, password);
    if (site != nullptr)
        site->Connect();
}

void MyApp::OnSystemClose()
{
    m_closing = true;
    vynSiteManager::GetInstance()->DeleteLocalSite();
    vynSiteManager::GetInstance()->Close();
}

bool MyApp::IsReadyToEnd() const
{
    return vynSiteManager::GetInstance()->GetNumberOfSites() == 0 && !m_modalDialogs.IsAnyOpen();
}

void MyApp::OnCloseReady_FromSite(wxThreadEvent& event)
{
    auto* site = static_cast<vynSite*>(event.GetEventObject());
    if (site == nullptr)
        return;
    vynSiteManager::GetInstance()->DeleteSite(site);
    _ResumeClosing();
}

void MyApp::_ResumeClosing()
{
    if (m_closing && m_frame && IsReadyToEnd())
        m_frame->Close();
}
