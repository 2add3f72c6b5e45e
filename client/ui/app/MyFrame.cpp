/*
 * Builds the main frame, divides its width between the sites panel and the table windows, and
 * takes it through its first appearance and its close. The panel holds a splitter with the sites
 * tree on top and, once a site with a players list is selected, that list below. Changes to the
 * panel go through _LayoutTableArea, which also lets the active table window reclaim lost room.
 * The first paint of the tree releases the log and lets OnIdle offer the welcome dialog. On close,
 * the table windows go first and the layout is saved last.
 */
#include "ui/app/MyFrame.h"

#include "core/site/vynSiteManager.h"
#include "platform/vynStoredLayout.h"
#include "ui/app/MyApp.h"
#include "ui/app/MyChild.h"
#include "ui/app/vynBuiltinImages.h"
#include "ui/app/vynCommandIds.h"
#include "ui/app/vynPlacement.h"
#include "ui/app/vynSitesUI.h"
#include "ui/dialogs/vynWelcomeUI.h"
#include "ui/panels/vynPlayersUI.h"
#include "vynProduct.h"

#include <wx/confbase.h>
#include <wx/laywin.h>
#include <wx/log.h>
#include <wx/menu.h>
#include <wx/splitter.h>
#include <wx/toolbar.h>

#include <algorithm>
#include <utility>

namespace {

constexpr char KEY_SITES_WIDTH[] = "/Layout/Sites/size/x";

// Widths and heights in pixels. The two minimum widths together decide which stored width is
// accepted at startup and how far the panel may spread later.
constexpr int DEFAULT_SITES_WIDTH = 200;
constexpr int MIN_SITES_WIDTH = 40;
constexpr int MIN_TABLE_AREA_WIDTH = 200;
constexpr int SITES_BORDER = 2;
constexpr int SITES_TREE_HEIGHT = 100;
constexpr int MIN_PANE_HEIGHT = 20;

constexpr int ID_STATUS_BAR = 0;
constexpr int ID_WELCOME_DIALOG = 10000;
constexpr int WELCOME_WIDTH = 400;
constexpr int WELCOME_HEIGHT = 300;

} // namespace

wxIMPLEMENT_DYNAMIC_CLASS(MyFrame, wxMDIParentFrame);

wxBEGIN_EVENT_TABLE(MyFrame, wxMDIParentFrame)
    EVT_MENU(wxID_ABOUT, MyFrame::OnAbout)
    EVT_MENU(vynID_CHECK_UPDATES, MyFrame::OnCheckUpdates)
    EVT_MENU(vynID_NEW_TABLE, MyFrame::OnNewTable)
    EVT_MENU(vynID_CLOSE_TABLE, MyFrame::OnCloseTable)
    EVT_UPDATE_UI(vynID_CLOSE_TABLE, MyFrame::OnUpdateCloseTable)
    EVT_UPDATE_UI(vynID_NEW_TABLE, MyFrame::OnUpdateNewTable)
    EVT_MENU(vynID_DISCONNECT_SERVER, MyFrame::OnDisconnectServer)
    EVT_UPDATE_UI(vynID_DISCONNECT_SERVER, MyFrame::OnUpdateRemoteSiteRequired)
    EVT_MENU(vynID_CONNECT_SERVER, MyFrame::OnConnectServer)
    EVT_MENU(vynID_LIST_TABLES, MyFrame::OnListTables)
    EVT_UPDATE_UI(vynID_LIST_TABLES, MyFrame::OnUpdateRemoteSiteRequired)
    EVT_MENU(vynID_SITES_VIEW, MyFrame::OnShowServersWindow)
    EVT_UPDATE_UI(vynID_SITES_VIEW, MyFrame::OnUpdateServersWindow)
    EVT_MENU(vynID_PRACTICE, MyFrame::OnPractice)
    EVT_UPDATE_UI(vynID_PRACTICE, MyFrame::OnUpdatePractice)
    EVT_MENU(vynID_SAVE_TABLE, MyFrame::OnSaveTable)
    EVT_MENU(vynID_OPEN_SAVED_TABLE, MyFrame::OnOpenSavedTable)
    EVT_UPDATE_UI(vynID_OPEN_SAVED_TABLE, MyFrame::OnUpdateOpenSavedTable)
    EVT_MENU(wxID_EXIT, MyFrame::OnQuit)
    EVT_IDLE(MyFrame::OnIdle)
    EVT_CLOSE(MyFrame::OnClose)
    EVT_SIZE(MyFrame::OnSize)
    EVT_SASH_DRAGGED(vynID_SITES_SASH, MyFrame::OnServersSashDrag)
    EVT_CONTEXT_MENU(MyFrame::OnContextMenu)
    EVT_MENU(vynID_TOGGLE_SOUND, MyFrame::OnToggleSound)
    EVT_MENU(wxID_PREFERENCES, MyFrame::OnOptions)
    EVT_CHAR_HOOK(MyFrame::OnCharHook)
    EVT_SHOW(MyFrame::OnShow)
    EVT_ACTIVATE(MyFrame::OnActivate)
wxEND_EVENT_TABLE()

MyFrame::MyFrame(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& position,
                 const wxSize& size, long style)
    : wxMDIParentFrame(parent, id, title, position, size, style)
{
    // Until the first paint: see m_hasAppeared.
    wxLog::Suspend();

    SetIcon(vynGetProgramIcon());
    SetMinSize(wxSize(vynPlacement::MIN_FRAME_WIDTH, vynPlacement::MIN_FRAME_HEIGHT));
    _CreateSitesUI();
    InitToolBar(CreateToolBar(wxBORDER_NONE | wxTB_FLAT | wxTB_HORIZONTAL));
    _InstallAccelerators();
    SetMenuBar(Create_Menu_Bar(/*withTable=*/false));

    if (wxMenu* menu = GetWindowMenu(); menu && menu->FindItem(wxID_MDI_WINDOW_ARRANGE_ICONS))
        menu->Destroy(wxID_MDI_WINDOW_ARRANGE_ICONS);

    CreateStatusBar(1, wxSTB_DEFAULT_STYLE, ID_STATUS_BAR, "status_line");
    wxLogStatus(this, _("%s %s ready."), vynAPP_NAME, vynAPP_VERSION);

    // Until OnShow: GTK first lays a frame out two pixels wide, and warns of a toolbar in there.
    GetToolBar()->Hide();
}

MyFrame::~MyFrame()
{
    // The manager was handed the sites tree in _CreateSitesUI. The tree is destroyed with the
    // frame's other children after this body, so the manager has to let go of it first.
    vynSiteManager::GetInstance()->SetSitesUI(nullptr);
}

void MyFrame::_CreateSitesUI()
{
    // The first operand fills m_sitesWidth, which the other two then test, so their order matters.
    // In a frame 800 wide, stored widths from 40 to 600 are accepted; 650 would leave the tables
    // only 150 and gives way to the default of 200.
    const bool isUsable = _GetDefaultSitesLayout(m_sitesWidth) && m_sitesWidth >= MIN_SITES_WIDTH &&
                          m_sitesWidth + MIN_TABLE_AREA_WIDTH <= GetSize().x;
    if (!isUsable)
        m_sitesWidth = DEFAULT_SITES_WIDTH;

    m_sitesPanel = new wxSashLayoutWindow(this, vynID_SITES_SASH, wxDefaultPosition, wxDefaultSize,
                                          wxBORDER_NONE | wxSW_3D | wxCLIP_CHILDREN);
    m_sitesPanel->SetOrientation(wxLAYOUT_VERTICAL);
    m_sitesPanel->SetAlignment(wxLAYOUT_LEFT);
    m_sitesPanel->SetBackgroundColour(*wxBLUE);
    m_sitesPanel->SetSashVisible(wxSASH_RIGHT, true);
    m_sitesPanel->SetExtraBorderSize(SITES_BORDER);
    m_sitesPanel->SetMinimumSizeX(MIN_SITES_WIDTH);

    m_splitter = new wxSplitterWindow(m_sitesPanel, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                                      wxSP_3D | wxSP_LIVE_UPDATE);
    // Without a minimum the sash could be dragged to an edge, and the tree would be gone for good.
    m_splitter->SetMinimumPaneSize(MIN_PANE_HEIGHT);

    m_sitesUI = new vynSitesUI(m_splitter, [this](vynSite* site) { OnSiteSelectionChanged(site); });
    m_sitesUI->Bind(wxEVT_PAINT, &MyFrame::OnSitesPaint, this);
    vynSiteManager::GetInstance()->SetSitesUI(m_sitesUI);
    // Starts with the tree as the only pane; _SetActiveSitePlayersUI adds the lower one.
    m_splitter->Initialize(m_sitesUI);
}

bool MyFrame::_GetDefaultSitesLayout(int& width)
{
    return vynStoredLayout::ReadPixels(*wxGetApp().GetConfig(), KEY_SITES_WIDTH, width);
}

void MyFrame::_SaveDefaultSitesLayout(int width)
{
    wxGetApp().GetConfig()->Write(KEY_SITES_WIDTH, width);
}

vynPlayersView* MyFrame::CreateNewSitePlayersUI()
{
    auto* list = new vynPlayersUI(m_splitter, vynPlayersUI::UI_TYPE_SITE, *wxGetApp().GetConfig());
    // Stays out of sight until its site is selected and _SetActiveSitePlayersUI puts it into the
    // lower pane.
    list->Hide();
    return list;
}

void MyFrame::DeleteSitePlayersUI(vynPlayersView* list)
{
    // It goes with the frame and not now, because its context menu may be open.
    auto* window = static_cast<vynPlayersUI*>(list);
    // The keyboard is moved while the list is still in place, since _KeepKeyboard has to find out
    // whether the focus lies inside it. The splitter is then undone only if it shows this very
    // list, so another site's list stays visible.
    _KeepKeyboard(window);
    if (m_splitter->GetWindow2() == window)
        m_splitter->Unsplit(window);
    window->Close(/*force=*/true);
}

void MyFrame::OnSiteSelectionChanged(vynSite* site)
{
    if (vynPlayersView* list = site->GetPlayersUI())
        _SetActiveSitePlayersUI(static_cast<vynPlayersUI*>(list));

    // Takes effect at once on the frame's own menu bar; the update handlers of these three
    // commands decide their state again later.
    if (site->GetType() != vynSITE_TYPE_LOCAL) {
        for (const int id : {vynID_DISCONNECT_SERVER, vynID_LIST_TABLES, vynID_NEW_TABLE})
            GetMenuBar()->Enable(id, true);
    }
}

void MyFrame::_SetActiveSitePlayersUI(vynPlayersUI* list)
{
    // Selecting the same site again leaves the splitter alone, and with it the sash position that
    // the user may have dragged.
    if (m_splitter->GetWindow2() == list)
        return;
    // A splitter that is already split refuses another split, so the old list has to leave first.
    // Unsplit without an argument removes the lower pane, which keeps the tree.
    if (m_splitter->IsSplit()) {
        _KeepKeyboard(m_splitter->GetWindow2());
        m_splitter->Unsplit();
    }
    m_splitter->SplitHorizontally(m_sitesUI, list, SITES_TREE_HEIGHT);
}

void MyFrame::_LayoutWindows()
{
    // Sizes are reported before the panel exists, and GTK objects to a table area too narrow for
    // a tab.
    const int widest = GetClientSize().x - MIN_TABLE_AREA_WIDTH;
    if (m_sitesPanel == nullptr || widest < MIN_SITES_WIDTH)
        return;

    // Only the width shown is capped, not m_sitesWidth. With 300 chosen and a client width of 450,
    // the panel gets 250, and it returns to 300 once the frame is at least 500 wide inside. Below
    // 240 the layout is left as it is.
    m_sitesPanel->SetDefaultSize(wxSize(std::min(m_sitesWidth, widest), wxDefaultCoord));
    wxLayoutAlgorithm().LayoutMDIFrame(this);
}

void MyFrame::OnShow(wxShowEvent& event)
{
    event.Skip();
    if (event.IsShown())
        GetToolBar()->Show();
}

void MyFrame::OnActivate(wxActivateEvent& event)
{
    event.Skip();
    // A dialog that disabled the frame while it was open took the keyboard from it for good. The
    // window that has it is told only after this.
    if (event.GetActive())
        CallAfter([this] { _KeepKeyboard(); });
}

void MyFrame::OnSize(wxSizeEvent& /*event*/)
{
    _LayoutWindows();
}

void MyFrame::OnServersSashDrag(wxSashEvent& event)
{
    // A drag that ended out of range has no usable rectangle, so the former width stays.
    if (event.GetDragStatus() == wxSASH_STATUS_OUT_OF_RANGE)
        return;
    m_sitesWidth = event.GetDragRect().width;
    _LayoutTableArea();
}

void MyFrame::OnShowServersWindow(wxCommandEvent& /*event*/)
{
    // The layout algorithm skips a hidden panel, so the tables get its width. The keyboard comes
    // last, because _KeepKeyboard notices a focus inside the panel only once that is hidden.
    m_sitesPanel->Show(!m_sitesPanel->IsShown());
    _LayoutTableArea();
    _KeepKeyboard();
}

void MyFrame::_LayoutTableArea()
{
    // Has to be read before the layout, as KeepRoom wants the difference. If the panel widens by
    // 60, the change is -60: a table window 500 wide counts as 440, and if its board needs all
    // 500, the frame is asked for 60 more.
    const wxSize before = GetClientWindow()->GetSize();
    _LayoutWindows();
    GetClientWindow()->Refresh();

    // A wider sites panel must not hide a part of the table.
    if (MyChild* child = _GetActiveTableWindow())
        child->KeepRoom(GetClientWindow()->GetSize() - before);
}

void MyFrame::_KeepKeyboard(const wxWindow* leaving)
{
    // GTK leaves no window with the keyboard when the one that had it goes out of sight, and the
    // frame's own keys, such as the one that quits, then reach nothing.
    wxWindow* focus = FindFocus();
    // The focus counts as lost if there is none, if its window is out of sight, or if it is the
    // leaving window or anything inside that. In other cases nothing is touched, so a user typing
    // elsewhere is not interrupted.
    const bool isLosing = focus == nullptr || !focus->IsShownOnScreen() ||
                          (leaving != nullptr && leaving->IsDescendant(focus));
    if (!isLosing)
        return;

    if (MyChild* child = _GetActiveTableWindow(); child != nullptr && child != leaving)
        child->SetFocus();
    else
        GetClientWindow()->SetFocus();
}

void MyFrame::OnUpdateServersWindow(wxUpdateUIEvent& event)
{
    event.Check(m_sitesPanel->IsShown());
}

void MyFrame::OnSitesPaint(wxPaintEvent& event)
{
    event.Skip();
    // True only for the first paint. Resume must match the single Suspend of the constructor,
    // because the log counts them. The wake-up makes sure that an idle event follows, in which
    // OnIdle can go on.
    if (!std::exchange(m_hasAppeared, true)) {
        wxLog::Resume();
        wxWakeUpIdle();
    }
}

void MyFrame::OnIdle(wxIdleEvent& event)
{
    event.Skip();
    // The order of the two tests matters: before the first paint, m_welcomeShown stays unset and
    // the dialog is merely put off. It is set before the dialog opens, because the dialog's own
    // event loop sends idle events too and would otherwise open a second one.
    if (!m_hasAppeared || std::exchange(m_welcomeShown, true))
        return;
    if (wxGetApp().GetOptions().IsOptionOn(vynOPTION_WELCOME))
        _ShowWelcomeDialog();
}

void MyFrame::_ShowWelcomeDialog()
{
    vynWelcomeUI dialog(this, ID_WELCOME_DIALOG, _("Getting Started"), wxDefaultPosition,
                        wxSize(WELCOME_WIDTH, WELCOME_HEIGHT),
                        wxDEFAULT_DIALOG_STYLE | wxTAB_TRAVERSAL);
    const int choice = dialog.ShowModal();
    // Stored whichever way the dialog was left, before the chosen command runs.
    wxGetApp().GetOptions().SetFlag(vynOPTION_WELCOME, dialog.ShowNextStartup());

    if (choice == vynWelcomeUI::COMMAND_ID_PLAY)
        ProcessCommand(vynID_PRACTICE);
    else if (choice == vynWelcomeUI::COMMAND_ID_LOGIN)
        ProcessCommand(vynID_CONNECT_SERVER);
    else if (choice == vynWelcomeUI::COMMAND_ID_OPTIONS)
        ProcessCommand(wxID_PREFERENCES);
}

void MyFrame::OnQuit(wxCommandEvent& /*event*/)
{
    Close();
}

void MyFrame::OnClose(wxCloseEvent& event)
{
    // Each close has to take its window out of m_children, or this loop would not end. Asking for
    // the front each time avoids an iterator into a list that changes underneath.
    while (!m_children.empty())
        m_children.front()->Close(/*force=*/true);

    wxGetApp().OnSystemClose();
    // Without Skip the default handler does not run, so the frame is not destroyed and no layout
    // is saved.
    if (!wxGetApp().IsReadyToEnd())
        return;

    wxGetApp().SaveDefaultFrameLayout(GetPosition(), GetSize());
    // Saves the width the user chose, even if a narrow frame is showing less at the moment.
    _SaveDefaultSitesLayout(m_sitesWidth);
    event.Skip();
}
