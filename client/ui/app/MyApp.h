#pragma once

#include "core/play/vynRecords.h"
#include "platform/vynModalWatch.h"
#include "ui/app/vynOptionStore.h"
#include "ui/dialogs/vynLanguageInfo.h"

#include <wx/app.h>
#include <wx/intl.h>
#include <wx/weakref.h>

#include <memory>

class MyFrame;
class vynSiteWindows;
class wxConfigBase;

/// The application: it starts the program, keeps the configuration, the options and the language,
/// and lets the program end once every remote site has logged out. Main thread only.
class MyApp : public wxApp
{
public:
    MyApp();
    ~MyApp() override;

    bool OnInit() override;
    int OnExit() override;

    /// There is none after OnExit.
    wxConfigBase* GetConfig() const { return m_config.get(); }
    MyFrame* GetFrame() const;

    // The options reach the configuration file at exit.
    vynOptionStore& GetOptions() { return m_options; }
    wxString GetOption(const wxString& name) const { return m_options.GetOption(name); }
    void SetOption(const wxString& name, const wxString& value);

    /// The language chosen at start-up, which stays in force until the program ends.
    int GetCurrentLanguage() const { return m_language; }
    /// For the next start.
    void SaveCurrentLanguage(int language);
    void GetLanguageList(vynLanguageInfoList& languages) const;
    static wxString GetLanguageName(int language);
    /// Asks the user; wxLANGUAGE_UNKNOWN when the question is cancelled.
    static int SelectLanguage();

    /// True only when the whole layout is stored.
    bool GetDefaultFrameLayout(wxPoint& position, wxSize& size) const;
    bool SaveDefaultFrameLayout(const wxPoint& position, const wxSize& size);

    /// A site that exists for the address keeps the user name and password that it was made with.
    void ConnectToServer(vynSiteType type, const vynServerAddress& address,
                         const wxString& userName, const wxString& password);

    /// The user wants to quit: the local site goes and every other is asked to disconnect.
    void OnSystemClose();

    /// Whether the main frame may go. It must outlive the sites, and also every modal dialog, whose
    /// opener is still on the stack. The application closes it again when the last of them is gone.
    bool IsReadyToEnd() const;

private:
    void _LoadAppOptions() { m_options.Load(*m_config); }
    void _SaveAppOptions() const { m_options.Save(*m_config); }

    void _SetupLanguageAndLocale();
    int _LoadCurrentLanguage() const;
    int _SelectAndSaveLanguage();

    void _CreateFrame();
    void _ConnectSitesToFrame();
    void _OnFrameShown(wxShowEvent& event);
    void _CreateLocalSite();
    void _ResumeClosing();

    void OnCloseReady_FromSite(wxThreadEvent& event);

    std::unique_ptr<wxConfigBase> m_config;
    wxWeakRef<wxWindow> m_frame;
    bool m_closing = false;
    bool m_hasFrameAppeared = false;
    vynOptionStore m_options;
    int m_language = wxLANGUAGE_UNKNOWN;
    wxLocale m_locale;
    std::unique_ptr<vynSiteWindows> m_siteWindows;
    vynModalWatch m_modalDialogs;

    wxDECLARE_EVENT_TABLE();
};

wxDECLARE_APP(MyApp);
