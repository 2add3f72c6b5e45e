/*
 * Keeps the clients, tables, seats and scores that the protocol subclasses work on. Tables refer
 * to players by id, and Find leads from an id to the connected client, so a player's score goes
 * when the client is removed. Remove calls back into the subclass to announce the departure, and
 * the subclass calls Unseat, which deletes a table without members.
 */
#include "support/servers/Lobby.h"

namespace support {

// The player ends up in one seat at most. The id must not be a reference to red or black, since
// clearing the old seat would empty it.
bool Lobby::Table::Seat(const std::string& playerId, Side side)
{
    // Side::Neither writes to this throwaway string, so standing up takes the same path as sitting
    // down.
    std::string none;
    std::string& seat = side == Side::Red ? red : side == Side::Black ? black : none;
    // Checked before anything is cleared, so a refused player keeps the old seat.
    if (!seat.empty() && seat != playerId)
        return false;

    for (std::string* held : {&red, &black}) {
        if (*held == playerId)
            held->clear();
    }
    seat = playerId;
    members.insert(playerId);
    return true;
}

// Expects a non-empty id, as an empty one would match a free seat.
Lobby::Side Lobby::Table::SideOf(const std::string& playerId) const
{
    return playerId == red ? Side::Red : playerId == black ? Side::Black : Side::Neither;
}

Lobby::Side Lobby::Table::OpponentOf(const std::string& playerId) const
{
    return playerId == red ? Side::Black : playerId == black ? Side::Red : Side::Neither;
}

void Lobby::Remove(Client& client)
{
    for (auto next = m_tables.begin(); next != m_tables.end();) {
        Table& table = (next++)->second; // Leaving may erase it.
        if (table.members.contains(client.id))
            Leave(client, table);
    }
    if (!client.id.empty())
        AnnounceLogout(client);
    // Compared by address, because clients that never logged in share the empty id. The reference
    // is dead after this.
    clients.remove_if([&client](const Client& other) { return &other == &client; });
}

bool Lobby::Admit(Client& client, const std::string& id, const std::string& password)
{
    // The caller can still send its refusal, as this only marks the client as finished.
    if (id.empty() || password == "wrong" || Find(id) != nullptr) {
        client.finished = true;
        return false;
    }
    client.id = id;
    return true;
}

Lobby::Client* Lobby::Find(const std::string& id)
{
    for (Client& client : clients) {
        // An empty id finds nobody, so a free seat never leads to a client who has yet to log in.
        if (!id.empty() && client.id == id)
            return &client;
    }
    return nullptr;
}

std::string Lobby::ScoreOf(const std::string& id)
{
    const Client* client = Find(id);
    return std::to_string(client != nullptr ? client->score : 0);
}

Lobby::Table& Lobby::OpenTable(const Client& host, const std::string& times)
{
    // Numbers are not reused after a table is gone.
    const std::string id = std::to_string(++m_lastTableNumber);
    return m_tables[id] = {.id = id, .members = {host.id}, .times = times};
}

bool Lobby::Unseat(const Client& client, Table& table)
{
    // Seat adds the player to the members again, so the erasure has to follow it.
    table.Seat(client.id, Side::Neither);
    table.members.erase(client.id);
    if (!table.members.empty())
        return true;
    // The lookup is done with table.id before the erasure destroys the table that owns it.
    m_tables.erase(m_tables.find(table.id));
    return false;
}

// With both at 1500, a rated win for Red gives 1516 and 1484. An unrated one counts as a win and a
// loss but moves no score, and neither does a draw. Players who are offline are skipped, so the
// result may hold fewer than two.
std::vector<const Lobby::Client*> Lobby::Settle(const Table& table, Side winner)
{
    std::vector<const Client*> players;
    for (Client* player : {Find(table.red), Find(table.black)}) {
        if (player == nullptr)
            continue;
        players.push_back(player);
        if (winner == Side::Neither) {
            ++player->draws;
            continue;
        }
        const bool hasWon = table.SideOf(player->id) == winner;
        ++(hasWon ? player->wins : player->losses);
        if (table.rated)
            player->score += hasWon ? POINTS_FOR_A_WIN : -POINTS_FOR_A_WIN;
    }
    return players;
}

void Lobby::SendToAll(const std::string& bytes)
{
    for (const Client& client : clients) {
        if (!client.id.empty())
            client.socket.Send(bytes);
    }
}

// Goes through the clients, not the members, so each connection gets the bytes once at most.
void Lobby::SendToTable(const Table& table, const std::string& bytes, const Client* except)
{
    for (const Client& client : clients) {
        if (&client != except && table.members.contains(client.id))
            client.socket.Send(bytes);
    }
}

// "a;;b" gives a, an empty piece and b, and an empty text gives one empty piece, so front() is
// always valid.
std::vector<std::string> Split(const std::string& text, char separator)
{
    std::vector<std::string> pieces(1);
    for (const char c : text) {
        if (c == separator)
            pieces.emplace_back();
        else
            pieces.back() += c;
    }
    return pieces;
}

std::string Join(const std::vector<std::string>& pieces, char separator)
{
    std::string text;
    for (const std::string& piece : pieces)
        text += piece + separator;
    // Drops the separator after the last piece. No pieces and one empty piece both give an empty
    // text.
    if (!text.empty())
        text.pop_back();
    return text;
}

} // namespace support
