/*
 * Speaks the server half of a framed text protocol over the client and table state that Lobby
 * keeps. TakeRequest cuts one frame off the received bytes, and Handle dispatches it by its word:
 * lobby requests are dealt with there, the rest go to the table that the client belongs to.
 * Replies are built with Frame and go to one client, one table or everybody logged in. A change to
 * a table comes before the record that reports it, because _Record reads the table as it stands.
 */
#include "support/servers/ChesscapeLobby.h"

#include <algorithm>

namespace support {
namespace {

constexpr char SEPARATOR = '\x10';
constexpr char RECORD_END = '\x11';
constexpr std::string_view FRAME_START = "\x02\x10";
constexpr std::string_view FRAME_END = "\x10\x03";

/// Requests are padded to this many fields, so that a short one does no harm.
constexpr std::size_t MOST_FIELDS = 8;

/// Game and free time in milliseconds.
constexpr char NEW_TABLE_TIMES[] = "1200000\x10"
                                   "20000";

// For "login" with ann, 1500 and O, the bytes are 02 10, login=ann, 10, 1500, 10, O, 10 03.
// Replies have '=' after the word where requests have '?'.
std::string Frame(const std::string& word, const std::vector<std::string>& fields)
{
    return std::string(FRAME_START) + word + '=' + Join(fields, SEPARATOR) + std::string(FRAME_END);
}

std::string ChatLine(const std::string& senderId, const std::string& text)
{
    return '<' + senderId + "> " + text;
}

// An empty seat goes out as a blank, so that its field is not empty.
std::string SeatField(const std::string& playerId)
{
    return playerId.empty() ? " " : playerId;
}

} // namespace

// Until FRAME_END arrives, the bytes stay untouched for the next call. A frame without FRAME_START
// is taken off too and becomes an empty request, which Handle ignores after the login and answers
// with a hang-up before it.
std::optional<std::string> ChesscapeLobby::TakeRequest(std::string& bytes) const
{
    const std::size_t end = bytes.find(FRAME_END);
    if (end == std::string::npos)
        return std::nullopt;
    const std::string frame = bytes.substr(0, end);
    bytes.erase(0, end + FRAME_END.size());
    return frame.starts_with(FRAME_START) ? frame.substr(FRAME_START.size()) : "";
}

void ChesscapeLobby::Handle(Client& client, const std::string& request)
{
    // Without a '?', mark is npos: word is then the whole request, and mark + 1 wraps to 0, so
    // that fields[0] repeats the word.
    const std::size_t mark = request.find('?');
    const std::string word = request.substr(0, mark);
    Fields fields = Split(request.substr(mark + 1), SEPARATOR);
    fields.resize(std::max(fields.size(), MOST_FIELDS));

    // Logins are tested before the empty id, because any other request from a client without an id
    // ends its connection.
    if (word == "uLogin" || word == "gLogin")
        _Login(client, fields[1], fields[2]);
    else if (word == "logout" || client.id.empty())
        client.finished = true;
    else if (word == "create")
        SendToAll(Frame("update", {_Record(OpenTable(client, NEW_TABLE_TIMES))}));
    else if (word == "join")
        _Join(client, fields[0]);
    else if (word == "updateStatus")
        SendToAll(Frame(word, {client.id, fields[0]}));
    else if (word == "playerInfo")
        _SendPlayerInfo(client, fields[0]);
    else if (word == "iMsg")
        _SendTo(fields[0], Frame(word, {ChatLine(client.id, fields[1])}));
    else if (Table* table = _TableOf(client))
        _HandleAtTable(client, *table, word, fields);
}

void ChesscapeLobby::Leave(Client& client, Table& table)
{
    // Unseat clears the seat and may destroy the table, so the id and the seat are noted first.
    // Everybody online hears only of what changes the table's public record: that it is gone or
    // that a seat is free, but not that a watcher left.
    const std::string tableId = table.id;
    const bool wasSeated = table.SideOf(client.id) != Side::Neither;
    SendToTable(table, Frame("tCmd", {"Unjoin", client.id}), &client);
    if (!Unseat(client, table))
        SendToAll(Frame("unshow", {tableId}));
    else if (wasSeated)
        SendToAll(Frame("update", {_Record(table)}));
}

void ChesscapeLobby::AnnounceLogout(const Client& client)
{
    SendToAll(Frame("logout", {client.id}));
}

void ChesscapeLobby::_Login(Client& client, const std::string& id, const std::string& password)
{
    if (!Admit(client, id, password)) {
        client.socket.Send(Frame("code", {"1"}));
        return;
    }

    // Admit has set the id by now, so the newcomer gets its own login notice and also stands in
    // the list below, which has three fields for each player.
    SendToAll(Frame("login", {id, ScoreOf(id), "O"}));
    Fields players;
    for (const Client& other : clients) {
        if (!other.id.empty())
            players.insert(players.end(), {other.id, ScoreOf(other.id), "O"});
    }
    // A record contains SEPARATOR itself, so RECORD_END is what marks where one stops. All records
    // travel as a single field, which is empty when there are no tables.
    std::string records;
    for (const auto& [tableId, table] : m_tables)
        records += _Record(table) + SEPARATOR + RECORD_END;
    client.socket.Send(Frame("clients", players) + Frame("show", {records}));
}

void ChesscapeLobby::_Join(const Client& client, const std::string& tableId)
{
    const auto found = m_tables.find(tableId);
    if (found == m_tables.end())
        return;
    Table& table = found->second;
    // Joining takes no seat. It comes before the Clients message, which therefore reaches and
    // names the newcomer too.
    table.members.insert(client.id);

    // The times are two fields in one string: of 1200000 and 20000, the first is repeated after
    // each seat.
    const std::string gameTime = Split(table.times, SEPARATOR).front();
    client.socket.Send(
        Frame("tCmd", {"Settings", "0", table.rated ? "0" : "1", "T", table.times,
                       SeatField(table.red), gameTime, SeatField(table.black), gameTime}));
    const Fields members(table.members.begin(), table.members.end());
    SendToTable(table, Frame("tCmd", {"Clients", Join(members, SEPARATOR)}));
    if (!table.moves.empty())
        client.socket.Send(Frame("tCmd", {"MvPts", Join(table.moves, SEPARATOR)}));
}

void ChesscapeLobby::_SendPlayerInfo(const Client& client, const std::string& playerId)
{
    if (const Client* player = Find(playerId)) {
        // Losses go before draws here. Nothing is sent about a player who is not online.
        client.socket.Send(Frame(
            "playerInfo", {playerId, ScoreOf(playerId), "0", "0", std::to_string(player->wins),
                           std::to_string(player->losses), std::to_string(player->draws)}));
    }
}

void ChesscapeLobby::_HandleAtTable(Client& client, Table& table, const std::string& word,
                                    const Fields& fields)
{
    // Leave may destroy the table, so nothing may use it afterwards.
    if (word == "closeTable")
        Leave(client, table);
    else if (word == "tMsg")
        SendToTable(table, Frame(word, {ChatLine(client.id, fields[0])}), &client);
    else if (word == "tCmd")
        _HandleTableCommand(client, table, fields);
}

void ChesscapeLobby::_HandleTableCommand(const Client& client, Table& table, const Fields& fields)
{
    const std::string& command = fields[0];
    if (command == "RedSeat" || command == "BlkSeat") {
        _Seat(client, table, command == "RedSeat" ? Side::Red : Side::Black);
    } else if (command == "StandUp") {
        _Seat(client, table, Side::Neither);
    } else if (command == "UpdateGame") { // The seat command that follows makes it known.
        // "0" stands for rated, as in _Record and in the Settings message.
        table.rated = fields[2] == "0";
        // Joined with SEPARATOR, the two times become two fields again in whatever Frame sends.
        table.times = fields[4] + SEPARATOR + fields[5];
    } else if (command == "Move") {
        // Kept as received, for the MvPts message to those who join later.
        table.moves.push_back(fields[1]);
        SendToTable(table, Frame("tCmd", {command, fields[1], fields[2]}), &client);
    } else if (command == "Winner") {
        _EndGame(table, table.SideOf(client.id));
    } else if (command == "Resign") { // The client that resigns has ended its game by itself.
        _EndGame(table, table.OpponentOf(client.id), &client);
    } else if (command == "OfferDraw") {
        SendToTable(table, Frame("tCmd", {command}), &client);
    } else if (command == "AcceptDraw") {
        _EndGame(table, Side::Neither);
    } else if (command == "Invite") {
        _SendTo(fields[1], Frame("tCmd", {command, client.id, table.id}));
    }
}

void ChesscapeLobby::_Seat(const Client& client, Table& table, Side side)
{
    // A refused seat changes nothing and gets no reply.
    if (table.Seat(client.id, side))
        SendToAll(Frame("update", {_Record(table)}));
}

// The result goes to the table, the new scores to everybody online. Settle runs once, before the
// first pass of the loop, so ScoreOf already gives the booked scores.
void ChesscapeLobby::_EndGame(const Table& table, Side winner, const Client* except)
{
    const char* result = winner == Side::Red     ? "RED_WINS"
                         : winner == Side::Black ? "BLK_WINS"
                                                 : "DRAW";
    SendToTable(table, Frame("tCmd", {"GameOver", result}), except);
    for (const Client* player : Settle(table, winner))
        SendToAll(Frame("updateRating", {player->id, ScoreOf(player->id)}));
}

void ChesscapeLobby::_SendTo(const std::string& playerId, const std::string& bytes)
{
    if (const Client* player = Find(playerId))
        player->socket.Send(bytes);
}

// Table requests do not name their table, so membership picks it. For a member of several, the
// first in m_tables counts, where ids sort as text: "10" comes before "2". Null means that the
// client is at none, and Handle then drops the request.
Lobby::Table* ChesscapeLobby::_TableOf(const Client& client)
{
    for (auto& [id, table] : m_tables) {
        if (table.members.contains(client.id))
            return &table;
    }
    return nullptr;
}

// With only ann, at 1500, seated Red at a new table 1, the fields are 1, 0, T, 1200000, 20000, 0
// and "ann 1500 ". Both seats share the last field, and the blank between them stays even when
// both are empty.
std::string ChesscapeLobby::_Record(const Table& table)
{
    const auto seat = [this](const std::string& id) {
        return id.empty() ? id : id + ' ' + ScoreOf(id);
    };
    return Join({table.id, "0", "T", table.times, table.rated ? "0" : "1",
                 seat(table.red) + ' ' + seat(table.black)},
                SEPARATOR);
}

} // namespace support
