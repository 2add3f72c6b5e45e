/*
 * Adapts the remote site to a server where the user may be at one table at a time. While the user
 * is seated, joining and creating tables are both withheld from the offered actions and refused if
 * requested. A table that is merely watched does not block them: its window is closed first, and
 * then the base class carries out the request.
 */
#include "core/site/vynChesscapeSite.h"

#include <wx/log.h>

vynChesscapeSite::vynChesscapeSite(const vynServerAddress& address, const vynSiteContext& context)
    : vynRemoteSite(address, context, vynSITE_TYPE_CHESSCAPE)
{}

vynLocalPlayer* vynChesscapeSite::CreateLocalPlayer(const wxString& userName)
{
    return _CreateLocalPlayerWith(&vynPlayerMgr::CreateChesscapePlayer, userName);
}

unsigned int vynChesscapeSite::GetCurrentActionFlags() const
{
    const unsigned int flags = vynRemoteSite::GetCurrentActionFlags();
    // Clears just these two bits and keeps whatever else the base class allows.
    return _IsUserSeated() ? flags & ~(vynSITE_ACTION_NEW | vynSITE_ACTION_JOIN) : flags;
}

unsigned int vynChesscapeSite::GetBoardFeatureFlags() const
{
    return vynBOARD_FEATURE_ALL & ~vynBOARD_FEATURE_RESET;
}

void vynChesscapeSite::OnLocalRequest_JOIN(const wxString& tableId)
{
    if (_IsUserSeated()) {
        wxLogWarning("Action not allowed: Cannot join a Table while playing at another.");
        return;
    }
    _CloseWatchedTable();
    vynRemoteSite::OnLocalRequest_JOIN(tableId);
}

void vynChesscapeSite::OnLocalRequest_NEW()
{
    if (_IsUserSeated()) {
        wxLogWarning("Action not allowed: Cannot create a new Table while playing at another.");
        return;
    }
    _CloseWatchedTable();
    vynRemoteSite::OnLocalRequest_NEW();
}

void vynChesscapeSite::OnListOfTablesReceived(const vynNetworkTableInfoList& tables)
{
    // This server reports each player's status itself.
    DisplayListOfTables(tables);
}

bool vynChesscapeSite::_IsUserSeated() const
{
    if (GetLocalPlayer() == nullptr)
        return false;
    // GetFrontRole requires this argument; only the role matters here.
    wxString tableId;
    const vynColor role = GetLocalPlayer()->GetFrontRole(tableId);
    return role == vynCOLOR_RED || role == vynCOLOR_BLACK;
}

void vynChesscapeSite::_CloseWatchedTable()
{
    wxString tableId;
    // The role test must come first, as it also supplies the id of the table whose window is
    // deleted.
    if (GetLocalPlayer() != nullptr && GetLocalPlayer()->GetFrontRole(tableId) == vynCOLOR_NONE)
        GetContext().tableWindows.DeleteFrameOfTable(this, tableId);
}
