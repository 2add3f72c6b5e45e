#pragma once

#include "core/site/vynSiteViews.h"

#include <wx/mdi.h>
#include <wx/weakref.h>

#include <list>

class MyChild;
class vynOptionsUI;
class vynPlayersUI;
class vynSitesUI;
class wxSashEvent;
class wxSashLayoutWindow;
class wxSplitterWindow;

/// The main window: the sites panel on the left, the table windows beside it, and every command of
/// the program. The toolkit owns it; it outlives all sites.
///
/// MyFrame.cpp builds, lays out and closes it. Its menus, its commands and its table windows each
/// have a source file of their own.
class MyFrame : public wxMDIParentFrame, public vynTableWindows, public vynPlayersLists
{
public:
    MyFrame() = default;
    MyFrame(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& position,
            const wxSize& size, long style);
    ~MyFrame() override;

    /// The frame's own menu bar lacks the items for a table; those of the table windows have them.
    static wxMenuBar* Create_Menu_Bar(bool withTable);
    static void Add_Menu_Item(wxMenu* menu, int id, const wxString& label, const wxString& help,
                              const wxBitmap& bitmap);

    vynPlayersView* CreateNewSitePlayersUI() override;
    void DeleteSitePlayersUI(vynPlayersView* list) override;
    void OnSiteSelectionChanged(vynSite* site);

    vynTableWindow* CreateFrameForTable(const wxString& tableId) override;
    void DeleteFrameOfTable(vynSite* site, const wxString& tableId) override;

    /// Hands the table back to its site. Every close of a table window comes here.
    void OnChildClose(wxCloseEvent& event, MyChild* child, std::shared_ptr<vynTable> table);

    /// Makes the table windows' area that much larger, as far as the display allows. Being tabs,
    /// they have no size of their own.
    void GrowTableArea(const wxSize& growth);

private:
    // MyFrame.cpp

    void _CreateSitesUI();
    void _SetActiveSitePlayersUI(vynPlayersUI* list);
    static bool _GetDefaultSitesLayout(int& width);
    static void _SaveDefaultSitesLayout(int width);
    void _LayoutWindows();
    /// After the sites panel changed, and so the room for the table windows.
    void _LayoutTableArea();
    /// Gives the keyboard to the table windows' area if no window in sight has it, or if the one
    /// that has it is about to go.
    void _KeepKeyboard(const wxWindow* leaving = nullptr);
    void _ShowWelcomeDialog();

    void OnShow(wxShowEvent& event);
    void OnActivate(wxActivateEvent& event);
    void OnSize(wxSizeEvent& event);
    void OnServersSashDrag(wxSashEvent& event);
    void OnShowServersWindow(wxCommandEvent& event);
    void OnUpdateServersWindow(wxUpdateUIEvent& event);
    void OnSitesPaint(wxPaintEvent& event);
    void OnIdle(wxIdleEvent& event);
    void OnQuit(wxCommandEvent& event);
    void OnClose(wxCloseEvent& event);

    // MyFrameMenus.cpp

    static void InitToolBar(wxToolBar* toolBar);
    void _InstallAccelerators();

    void OnCharHook(wxKeyEvent& event);
    void OnContextMenu(wxContextMenuEvent& event);

    // MyFrameCommands.cpp

    /// The selected site if it is a server, or if it allows the action just now; else null.
    vynSite* _GetSelectedRemoteSite() const;
    vynSite* _GetSelectedSiteFor(unsigned int action) const;

    static void _SaveCurrentTableToDisk(const vynTable& table, const wxString& path);
    static void _FillOptionsSheet(vynOptionsUI& sheet);
    void _StoreOptions(const vynOptionsUI& sheet);

    void OnConnectServer(wxCommandEvent& event);
    void OnDisconnectServer(wxCommandEvent& event);
    void OnListTables(wxCommandEvent& event);
    void OnNewTable(wxCommandEvent& event);
    void OnCloseTable(wxCommandEvent& event);
    void OnPractice(wxCommandEvent& event);
    void OnSaveTable(wxCommandEvent& event);
    void OnOpenSavedTable(wxCommandEvent& event);
    void OnToggleSound(wxCommandEvent& event);
    void OnOptions(wxCommandEvent& event);
    void OnCheckUpdates(wxCommandEvent& event);
    void OnAbout(wxCommandEvent& event);

    void OnUpdateRemoteSiteRequired(wxUpdateUIEvent& event);
    void OnUpdateNewTable(wxUpdateUIEvent& event);
    void OnUpdateCloseTable(wxUpdateUIEvent& event);
    void OnUpdatePractice(wxUpdateUIEvent& event);
    void OnUpdateOpenSavedTable(wxUpdateUIEvent& event);

    // MyFrameTables.cpp

    MyChild* _GetActiveTableWindow() const;
    void _CloseChildrenOfSite(const vynSite* site);
    static bool _GetDefaultTableLayout(wxSize& size);
    static void _SaveDefaultTableLayout(const wxSize& size);

    wxSashLayoutWindow* m_sitesPanel = nullptr;
    int m_sitesWidth = 0; ///< As the user chose it; a narrow frame shows less.
    wxSplitterWindow* m_splitter = nullptr;
    vynSitesUI* m_sitesUI = nullptr;
    std::list<MyChild*> m_children; ///< Oldest first. Each holds its table.
    /// GTK puts the frame on the screen some time after Show. The welcome and the log's reports
    /// wait for that, or they would be placed wrongly and the frame would come up over them.
    bool m_hasAppeared = false;
    bool m_welcomeShown = false;
    wxWeakRef<wxWindow> m_checkUpdatesUI;

    wxDECLARE_DYNAMIC_CLASS(MyFrame);
    wxDECLARE_EVENT_TABLE();
};
