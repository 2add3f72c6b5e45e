// The player's copy of the server's tables, and joining them. The server answers no query for its
// tables: it pushes the whole list once, and then each change.

#include "core/game/vynUtil.h"
#include "core/play/vynTable.h"
#include "core/site/vynSite.h"
#include "net/chesscape/vynChesscapeMessages.h"
#include "net/chesscape/vynChesscapePlayer.h"

#include <wx/log.h>

#include <array>
#include <utility>

namespace {

/// One seat of a table record.
struct Seat
{
    // Decides which of the table's two seats HolderOf reads and which one a player is given.
    vynColor color;
    wxString playerId;
    wxString score;
};

// Red comes first, and _AnnounceNewTable depends on that order when both seats are taken.
std::array<Seat, 2> SeatsOf(const vynNetworkTableInfo& tableInfo)
{
    return {Seat{vynCOLOR_RED, tableInfo.redId, tableInfo.redScore},
            Seat{vynCOLOR_BLACK, tableInfo.blackId, tableInfo.blackScore}};
}

vynPlayer* HolderOf(const vynTable& table, vynColor color)
{
    return color == vynCOLOR_RED ? table.GetRedPlayer() : table.GetBlackPlayer();
}

} // namespace

vynResult vynChesscapePlayer::QueryForNetworkTables()
{
    // Before the list has come this only notes the wish, and _HandleCmd_Show calls back here to
    // answer it. Afterwards the wish is cleared, so a later push of the whole list opens nothing
    // unasked.
    m_listWanted = !m_listReceived;
    if (m_listReceived) {
        // A copy, because the list changes, or is deleted, while its dialog is open.
        GetSite()->OnListOfTablesReceived(vynNetworkTableInfoList(m_list));
    }
    return vynRC_OK;
}

vynResult vynChesscapePlayer::JoinNetworkTable(const wxString& tableId)
{
    if (_FindTableById(tableId) == nullptr) {
        wxLogWarning("Table [%s] not longer exist.", tableId);
        return vynRC_OK;
    }
    // Set before the request goes out, because the settings that answer it name no table and
    // _HandleTableCmd_Settings finds the record by this id.
    m_pendingJoinId = tableId;
    return vynNetworkPlayer::JoinNetworkTable(tableId);
}

vynResult vynChesscapePlayer::OpenNewNetworkTable()
{
    // The exchange raises the flag and tests its old value in one step: a first call finds false
    // and sends, a second finds true and is refused until _OnTableUpdated lowers it.
    if (std::exchange(m_newTablePending, true)) {
        wxLogWarning("A new Table is already being requested.");
        return vynRC_ERR;
    }
    return vynNetworkPlayer::OpenNewNetworkTable();
}

void vynChesscapePlayer::_HandleCmd_Show(const wxString& content)
{
    // The index holds iterators into the list, so both are emptied together.
    m_listIndex.clear();
    m_list.clear();
    for (const vynNetworkTableInfo& tableInfo : chesscape::ParseTableList(content))
        _AddTableToList(tableInfo);

    // Set before the wish is answered, since QueryForNetworkTables would otherwise only note it
    // again.
    m_listReceived = true;
    if (m_listWanted)
        QueryForNetworkTables();
}

void vynChesscapePlayer::_HandleCmd_Unshow(const wxString& content)
{
    _RemoveTableFromList(content.BeforeFirst(chesscape::DLE));
}

void vynChesscapePlayer::_HandleCmd_Update(const wxString& content)
{
    if (!chesscape::NamesTable(content))
        return;

    const vynNetworkTableInfo tableInfo = chesscape::ParseTableInfoString(content);
    if (!_UpdateTableInList(tableInfo)) {
        _AddTableToList(tableInfo);
        _AnnounceNewTable(tableInfo);
    }
    _OnTableUpdated(tableInfo);
}

void vynChesscapePlayer::_HandleTableCmd_Settings(const wxString& arguments)
{
    vynNetworkTableInfo* tableInfo = _FindTableById(m_pendingJoinId);
    if (tableInfo == nullptr)
        return;

    // Cleared before joining, so that a further settings command does not join the table again.
    m_pendingJoinId.clear();
    chesscape::ApplySettings(arguments, *tableInfo);
    GetSite()->JoinLocalPlayerToTable(*tableInfo);
}

void vynChesscapePlayer::_AddTableToList(const vynNetworkTableInfo& tableInfo)
{
    // Needs a list type whose iterators survive other insertions and erasures. A multimap keeps
    // equal keys in order of insertion, so a repeated id goes behind the records already there.
    m_listIndex.emplace(tableInfo.id, m_list.insert(m_list.end(), tableInfo));
}

vynNetworkTableInfo* vynChesscapePlayer::_FindTableById(const wxString& tableId)
{
    // The range starts at the earliest record, which multimap::find would not promise. The pointer
    // is good until that record is erased.
    const auto [first, end] = m_listIndex.equal_range(tableId);
    return first == end ? nullptr : &*first->second;
}

bool vynChesscapePlayer::_UpdateTableInList(const vynNetworkTableInfo& tableInfo)
{
    vynNetworkTableInfo* listed = _FindTableById(tableInfo.id);
    if (listed != nullptr)
        *listed = tableInfo;
    return listed != nullptr;
}

void vynChesscapePlayer::_RemoveTableFromList(const wxString& tableId)
{
    // Only the first record of the id goes; a later one with the same id then counts. The list
    // element is erased first, because the index entry holds the iterator to it.
    if (const auto [first, end] = m_listIndex.equal_range(tableId); first != end) {
        m_list.erase(first->second);
        m_listIndex.erase(first);
    }
}

void vynChesscapePlayer::_AnnounceNewTable(const vynNetworkTableInfo& tableInfo)
{
    const auto table = _GetMyTable();
    if (!table)
        return;

    // One line at most: with Red empty and bob on Black at 1500, table 12 gives "open 12 bob
    // 1500". A table with both seats empty is not announced.
    for (const Seat& seat : SeatsOf(tableInfo)) {
        if (!seat.playerId.empty()) {
            table->OnSystemMsg_FromNetwork(
                wxString::Format("open %s %s %s", tableInfo.id, seat.playerId, seat.score));
            return;
        }
    }
}

void vynChesscapePlayer::_OnTableUpdated(const vynNetworkTableInfo& tableInfo)
{
    // The server does not say whose a new table is; the first empty one is taken to be ours.
    if (m_newTablePending && tableInfo.redId.empty() && tableInfo.blackId.empty()) {
        m_newTablePending = false;
        vynNetworkTableInfo newTable = tableInfo;
        newTable.redTime = newTable.blackTime = newTable.initialTime; // Records carry no clocks.
        GetSite()->JoinLocalPlayerToTable(newTable);
    } else if (const auto table = FindTable(tableInfo.id)) {
        table->OnUpdate_FromPlayer(this, tableInfo.gameType, tableInfo.initialTime);
        _UpdateSeats(table, tableInfo);
    }
}

void vynChesscapePlayer::_UpdateSeats(const std::shared_ptr<vynTable>& table,
                                      const vynNetworkTableInfo& tableInfo)
{
    // Those who have left stand up first, because a table refuses a seat that is taken.
    const auto seats = SeatsOf(tableInfo);
    // Example: A on Red and B on Black change places. Both differ from the record, so both stand
    // up here, and the next loop seats B on Red and A on Black.
    for (const Seat& seat : seats) {
        vynPlayer* holder = HolderOf(*table, seat.color);
        if (holder != nullptr && holder->GetId() != seat.playerId)
            holder->JoinTableAs(table, vynCOLOR_NONE);
    }
    for (const Seat& seat : seats) {
        if (!seat.playerId.empty() && HolderOf(*table, seat.color) == nullptr) {
            GetSite()
                ->GetPlayerById(seat.playerId, vynUtil::StringToInt(seat.score))
                ->JoinTableAs(table, seat.color);
        }
    }
}
