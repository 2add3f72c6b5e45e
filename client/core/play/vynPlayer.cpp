/*
 * Keeps a player's connection and the set of tables where the player sits or watches. Joining asks
 * the table first and records it only on success; leaving removes it from the set and then tells
 * the table. Requests from tables pass through to the connection, and are dropped when there is
 * none.
 */
#include "core/play/vynPlayer.h"

#include "core/play/vynTable.h"

wxIMPLEMENT_DYNAMIC_CLASS(vynPlayer, wxEvtHandler);

vynPlayer::vynPlayer(const wxString& id, vynPlayerType type, int score) : m_info(id, type, score) {}

bool vynPlayer::SetConnection(std::unique_ptr<vynConnection> connection)
{
    // The refused connection is deleted on return, as this function owns it by then.
    if (m_connection)
        return false;
    m_connection = std::move(connection);
    return true;
}

void vynPlayer::ResetConnection()
{
    if (!m_connection)
        return;
    // The order matters: this request makes the worker end, Shutdown waits for that end, and only
    // then may the object go. Without the request the wait on an engine thread would not finish.
    m_connection->AddRequest(std::make_unique<vynRequest>(vynREQUEST_SHUTDOWN));
    m_connection->Shutdown();
    m_connection.reset();
}

std::shared_ptr<vynTable> vynPlayer::GetFrontTable() const
{
    // The set is ordered by pointer, so "first" has nothing to do with when a table was joined.
    return m_tables.empty() ? nullptr : *m_tables.begin();
}

std::shared_ptr<vynTable> vynPlayer::FindTable(const wxString& tableId) const
{
    for (const auto& table : m_tables) {
        if (table->GetId() == tableId)
            return table;
    }
    return nullptr;
}

std::shared_ptr<vynTable> vynPlayer::GetActiveTable() const
{
    const auto table = m_activeTableId.empty() ? nullptr : FindTable(m_activeTableId);
    // The remembered id may belong to a table that the player has left since.
    return table ? table : GetFrontTable();
}

vynColor vynPlayer::GetFrontRole(wxString& tableId) const
{
    const auto table = GetFrontTable();
    if (!table)
        return vynCOLOR_UNKNOWN;
    tableId = table->GetId();
    return table->GetPlayerRole(GetId());
}

void vynPlayer::ForgetTable(const wxString& tableId)
{
    // For an unknown id this erases a null pointer, which the set never holds, so nothing happens.
    m_tables.erase(FindTable(tableId));
}

void vynPlayer::OnRequest_FromTable(std::unique_ptr<vynRequest> request)
{
    if (m_connection)
        AddRequestToConnection(std::move(request));
}

void vynPlayer::OnClose_FromTable(const wxString& tableId)
{
    ForgetTable(tableId);
}

vynResult vynPlayer::JoinTableAs(std::shared_ptr<vynTable> table, vynColor color)
{
    if (!table)
        return vynRC_ERR;
    const vynResult result = table->AssignPlayerAs(this, color);
    if (result == vynRC_OK)
        m_tables.insert(table);
    return result;
}

vynResult vynPlayer::LeaveTable(std::shared_ptr<vynTable> table)
{
    if (!table)
        return vynRC_ERR;
    m_tables.erase(table);
    // The table may delete this player here, so no member may be used afterwards. The by-value
    // parameter keeps the table itself alive until the return.
    table->OnLeave_FromPlayer(this);
    return vynRC_OK;
}

vynResult vynPlayer::LeaveAllTables()
{
    // A copy, because leaving changes the set and is the end of an AI player.
    const auto tables = m_tables;
    for (const auto& table : tables)
        LeaveTable(table);
    return vynRC_OK;
}

void vynPlayer::StartConnection()
{
    if (m_connection)
        m_connection->Start();
}

void vynPlayer::AddRequestToConnection(std::unique_ptr<vynRequest> request)
{
    if (!m_connection)
        return;
    // Read first, because the move leaves the request pointer null.
    const bool isShutdown = request->type == vynREQUEST_SHUTDOWN;
    m_connection->AddRequest(std::move(request));
    if (isShutdown)
        m_connection->Shutdown();
}
