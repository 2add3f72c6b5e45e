// What the main frame's commands do, and when they are enabled.

#include "ui/app/MyFrame.h"

#include "core/game/vynSavedTable.h"
#include "core/game/vynUtil.h"
#include "core/play/vynAIPluginMgr.h"
#include "core/site/vynSiteManager.h"
#include "net/dialogs/vynCheckUpdatesUI.h"
#include "net/dialogs/vynLoginUI.h"
#include "ui/app/MyApp.h"
#include "ui/app/MyChild.h"
#include "ui/app/vynAboutBox.h"
#include "ui/app/vynCommandIds.h"
#include "ui/app/vynGameFiles.h"
#include "ui/app/vynSitesUI.h"
#include "ui/dialogs/vynOptionsUI.h"

#include <wx/log.h>
#include <wx/msgdlg.h>
#include <wx/toolbar.h>

namespace {

constexpr int ID_OPTIONS_SHEET = 10018;

constexpr int LOGIN_WIDTH = 400;
constexpr int LOGIN_HEIGHT = 300;
constexpr int UPDATE_CHECK_SECONDS = 30;

// Passes the site through or yields null, so callers can test and use it in one step. If action
// has several bits, one in common is enough: flags 6 and action 4 share a bit, flags 3 and action
// 4 do not.
vynSite* IfItAllows(vynSite* site, unsigned int action)
{
    return site != nullptr && (site->GetCurrentActionFlags() & action) != 0 ? site : nullptr;
}

// Asks the local site whatever is selected in the tree, so practice does not depend on the
// selection.
vynSite* SiteForPractice()
{
    return IfItAllows(vynSiteManager::GetInstance()->GetLocalSite(), vynSITE_ACTION_PRACTICE);
}

} // namespace

// Null both when nothing is selected and when the local site is, so callers need no test of their
// own for either.
vynSite* MyFrame::_GetSelectedRemoteSite() const
{
    vynSite* site = m_sitesUI->GetSelectedSite();
    return site != nullptr && site->GetType() != vynSITE_TYPE_LOCAL ? site : nullptr;
}

vynSite* MyFrame::_GetSelectedSiteFor(unsigned int action) const
{
    return IfItAllows(m_sitesUI->GetSelectedSite(), action);
}

void MyFrame::OnConnectServer(wxCommandEvent& /*event*/)
{
    vynLoginUI login(this, *wxGetApp().GetConfig(), vynLoginUI::ID_LOGIN_DIALOG,
                     _("Login to a remote server"), wxDefaultPosition,
                     wxSize(LOGIN_WIDTH, LOGIN_HEIGHT), vynLoginUI::DEFAULT_STYLE);
    // The dialog is modal and lives on the stack, so its fields can still be read below after it
    // has closed.
    if (login.ShowModal() == wxID_CANCEL)
        return;

    const vynServerAddress address(login.GetServerAddress(),
                                   vynUtil::StringToInt(login.GetServerPort()));
    wxGetApp().ConnectToServer(login.GetSelectedSiteType(), address, login.GetUsername(),
                               login.GetPassword());
}

void MyFrame::OnDisconnectServer(wxCommandEvent& /*event*/)
{
    if (vynSite* site = _GetSelectedRemoteSite()) {
        // The windows go first, so that each table is handed back to its site before the
        // connection is given up.
        _CloseChildrenOfSite(site);
        site->Disconnect();
    }
}

void MyFrame::OnListTables(wxCommandEvent& /*event*/)
{
    if (vynSite* site = _GetSelectedRemoteSite())
        site->QueryForTables();
}

// Shared by the commands that disconnect and that list tables. It asks the same helper as their
// handlers, so a command is enabled exactly when its handler would find a site.
void MyFrame::OnUpdateRemoteSiteRequired(wxUpdateUIEvent& event)
{
    event.Enable(_GetSelectedRemoteSite() != nullptr);
}

void MyFrame::OnNewTable(wxCommandEvent& /*event*/)
{
    // The accelerator table does not ask whether the command is enabled.
    if (vynSite* site = _GetSelectedSiteFor(vynSITE_ACTION_NEW))
        site->OnLocalRequest_NEW();
}

void MyFrame::OnUpdateNewTable(wxUpdateUIEvent& event)
{
    event.Enable(_GetSelectedSiteFor(vynSITE_ACTION_NEW) != nullptr);
}

void MyFrame::OnCloseTable(wxCommandEvent& /*event*/)
{
    // A forced close still runs through MyChild::OnClose, so the table is handed back as with any
    // other close of the window.
    if (MyChild* child = _GetActiveTableWindow())
        child->Close(/*force=*/true);
}

void MyFrame::OnUpdateCloseTable(wxUpdateUIEvent& event)
{
    event.Enable(_GetActiveTableWindow() != nullptr);
}

void MyFrame::OnPractice(wxCommandEvent& /*event*/)
{
    // Passes no path; OnOpenSavedTable makes the same request with the path of a saved game.
    if (vynSite* site = SiteForPractice())
        site->OnLocalRequest_PRACTICE({});
}

void MyFrame::OnUpdatePractice(wxUpdateUIEvent& event)
{
    event.Enable(SiteForPractice() != nullptr);
}

void MyFrame::OnSaveTable(wxCommandEvent& /*event*/)
{
    const MyChild* child = _GetActiveTableWindow();
    if (child == nullptr)
        return;

    // A share of its own, so that the game is saved even if its window closes during the question.
    const std::shared_ptr<const vynTable> table = child->GetTable();
    if (const wxString path = vynGameFiles::AskPathToSave(); !path.empty())
        _SaveCurrentTableToDisk(*table, path);
}

void MyFrame::_SaveCurrentTableToDisk(const vynTable& table, const wxString& path)
{
    // The referee fills both the moves and the current position. They are saved together with the
    // colour to move next, and a failure is reported to the user through the log.
    std::list<vynMove> moves;
    table.GetReferee()->GetHistoryMoves(moves);
    vynGameState state;
    table.GetReferee()->GetGameState(state);

    if (!vynSavedTable(path).SaveGameState(table.GetId(), moves, state.pieces, state.nextColor))
        wxLogError(_("The game could not be saved to [%s]."), path);
}

void MyFrame::OnOpenSavedTable(wxCommandEvent& /*event*/)
{
    // The file dialog runs an event loop in which the site may be destroyed. The weak reference
    // then turns null, which is why the site is tested again after the dialog and before the
    // request.
    const wxWeakRef<vynSite> site(m_sitesUI->GetSelectedSite());
    if (!site)
        return;
    if (const wxString path = vynGameFiles::AskPathToOpen(); site && !path.empty())
        site->OnLocalRequest_PRACTICE(path);
}

void MyFrame::OnUpdateOpenSavedTable(wxUpdateUIEvent& event)
{
    event.Enable(_GetSelectedSiteFor(vynSITE_ACTION_OPEN) != nullptr);
}

void MyFrame::OnToggleSound(wxCommandEvent& /*event*/)
{
    vynOptionStore& options = wxGetApp().GetOptions();
    // The new state is the opposite of the stored option, not read from the tool or menu item. It
    // is stored first and then given to every open table window, not just the active one.
    const bool on = !options.IsOptionOn(vynOPTION_SOUND);
    options.SetFlag(vynOPTION_SOUND, on);
    for (MyChild* child : m_children)
        child->EnableSound(on);
}

void MyFrame::OnOptions(wxCommandEvent& /*event*/)
{
    // The sheet's members carry the values both ways: they are filled before the window is created
    // and read back only after OK, so cancelling changes nothing.
    vynOptionsUI sheet;
    _FillOptionsSheet(sheet);
    sheet.Create(this, ID_OPTIONS_SHEET, _("Options"));
    if (sheet.ShowModal() != wxID_OK)
        return;

    _StoreOptions(sheet);
    if (MyChild* child = _GetActiveTableWindow())
        child->ApplyOptions(wxGetApp().GetOptions().GetBoardOptions());
}

void MyFrame::_FillOptionsSheet(vynOptionsUI& sheet)
{
    const vynOptions& options = wxGetApp().GetOptions();
    const vynBoardOptions board = options.GetBoardOptions();
    sheet.m_sound = board.sound;
    sheet.m_welcome = options.IsOptionOn(vynOPTION_WELCOME);
    sheet.m_showTables = options.IsOptionOn(vynOPTION_SHOW_TABLES);
    sheet.m_moveMode = board.moveMode;
    sheet.m_language = wxGetApp().GetCurrentLanguage();
    sheet.m_boardImage = board.boardImage;
    sheet.m_backgroundColor = board.backgroundColor;
    sheet.m_foregroundColor = board.foregroundColor;
    sheet.m_pieceSet = board.piecesPath;
    // The page is stored as text, as _StoreOptions writes it, so the sheet can reopen where the
    // user last pressed OK.
    sheet.m_currentPage = vynUtil::StringToInt(options.GetOption(vynOPTION_OPTIONS_PAGE));
    wxGetApp().GetLanguageList(sheet.m_languages);

    // Until the manager has looked for plug-ins there may be no default engine, and OK would store
    // that over the one that it then finds.
    vynAIPluginMgr::GetInstance();
    sheet.m_defaultAI = vynAIPluginMgr::GetDefaultPluginName();
}

void MyFrame::_StoreOptions(const vynOptionsUI& sheet)
{
    vynOptionStore& options = wxGetApp().GetOptions();
    options.SetFlag(vynOPTION_SOUND, sheet.m_sound);
    // ToggleTool sends no command event, so OnToggleSound does not run and turn the option just
    // stored round again. Without this line the button would keep its old state.
    GetToolBar()->ToggleTool(vynID_TOGGLE_SOUND, sheet.m_sound);
    options.SetFlag(vynOPTION_WELCOME, sheet.m_welcome);
    options.SetFlag(vynOPTION_SHOW_TABLES, sheet.m_showTables);
    options.SetOption(vynOPTION_MOVE_MODE, vynUtil::IntToString(sheet.m_moveMode));

    // Compared first, so that the notice about restarting appears only after a real change and not
    // on every OK.
    if (sheet.m_language != wxGetApp().GetCurrentLanguage()) {
        wxGetApp().SaveCurrentLanguage(sheet.m_language);
        wxMessageBox(_("You must restart the program for this change to take effect"),
                     _("Required Action"), wxOK | wxICON_INFORMATION);
    }

    options.SetOption(vynOPTION_BOARD_IMAGE, sheet.m_boardImage);
    options.SetOption(vynOPTION_BACKGROUND_COLOR, sheet.m_backgroundColor);
    options.SetOption(vynOPTION_FOREGROUND_COLOR, sheet.m_foregroundColor);
    options.SetOption(vynOPTION_PIECE_SET, sheet.m_pieceSet);
    // Set in two places on purpose: _FillOptionsSheet reads the name from the manager, so storing
    // the option alone would leave the old engine in the sheet when it is next opened.
    vynAIPluginMgr::SetDefaultPluginName(sheet.m_defaultAI);
    options.SetOption(vynOPTION_DEFAULT_AI, sheet.m_defaultAI);
    options.SetOption(vynOPTION_OPTIONS_PAGE, vynUtil::IntToString(sheet.m_currentPage));
}

void MyFrame::OnCheckUpdates(wxCommandEvent& /*event*/)
{
    // At most one check is kept at a time. The weak reference turns null by itself when its window
    // is destroyed, so a check that has already gone is not destroyed twice.
    if (m_checkUpdatesUI)
        m_checkUpdatesUI->Destroy();

    auto* check = new vynCheckUpdatesUI(_("Progress dialog"),
                                        _("Wait until checking is completed or press [Cancel]"),
                                        UPDATE_CHECK_SECONDS, this);
    // Noted before the check starts, so the reference also follows a window that goes away while
    // runCheck is at work. It owns nothing.
    m_checkUpdatesUI = check;
    check->runCheck();
}

void MyFrame::OnAbout(wxCommandEvent& /*event*/)
{
    vynShowAboutBox(this);
}
