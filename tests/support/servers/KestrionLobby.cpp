/*
 * Serves a line-based protocol of name=value pairs on top of Lobby's clients and tables.
 * TakeRequest yields one line, and Handle parses it into a map and picks a handler: login and
 * lobby requests first, then those about another player, then those about the table named by tid.
 * Replies are built with Message or Failure. A new table is not announced to the others, who find
 * it with LIST, and news of a table goes to its members alone.
 */
#include "support/servers/KestrionLobby.h"

namespace support {
namespace {

// For "MSG" with ann and hi at table 1, this gives op=MSG&code=0&tid=1&content=ann;hi and two
// newlines. As it takes two to end a message, a single newline can separate rows inside the
// content.
std::string Message(const std::string& op, const std::vector<std::string>& fields,
                    const std::string& tableId = {})
{
    return "op=" + op + "&code=0" + (tableId.empty() ? "" : "&tid=" + tableId) +
           "&content=" + Join(fields, ';') + "\n\n";
}

// Unlike Message, this writes the tid even when it is empty.
std::string Failure(const std::string& op, const std::string& tableId, const std::string& reason)
{
    return "op=" + op + "&code=1&tid=" + tableId + "&content=" + reason + "\n\n";
}

} // namespace

// One newline ends a request, though replies end with two. A blank line gives an empty request, in
// which Handle finds no op.
std::optional<std::string> KestrionLobby::TakeRequest(std::string& bytes) const
{
    const std::size_t end = bytes.find('\n');
    if (end == std::string::npos)
        return std::nullopt;
    std::string line = bytes.substr(0, end);
    bytes.erase(0, end + 1);
    return line;
}

void KestrionLobby::Handle(Client& client, const std::string& request)
{
    Request fields;
    for (const std::string& field : Split(request, '&')) {
        // Only the first '=' splits, so a value may contain others. A piece without one is
        // dropped, and of a repeated name the last value counts.
        if (const std::size_t equals = field.find('='); equals != std::string::npos)
            fields[field.substr(0, equals)] = field.substr(equals + 1);
    }

    // Reading with [] adds a missing name with an empty value, so absent fields act like empty
    // ones. This is why the presence of oid is tested with contains.
    const std::string op = fields["op"];
    if (op == "LOGIN") {
        _Login(client, fields);
    } else if (op == "LOGOUT" || client.id.empty()) {
        client.finished = true;
    } else if (op == "LIST") {
        _List(client);
    } else if (op == "NEW") {
        Table& table = OpenTable(client, fields["itimes"]);
        // A new table's seats are free, so this cannot fail. It comes before _Record, which lists
        // who is seated.
        table.Seat(client.id, Side::Red);
        client.socket.Send(Message("I_TABLE", _Record(table)));
    } else if (fields.contains("oid")) {
        // An oid decides even if there is a tid as well: a MSG is then private, and an INVITE may
        // name the table. If the other player is not online, the request is dropped.
        if (const Client* other = Find(fields["oid"]))
            _HandleAboutPlayer(client, *other, fields);
    } else if (const auto table = m_tables.find(fields["tid"]); table != m_tables.end()) {
        _HandleAtTable(client, table->second, fields);
    }
}

void KestrionLobby::Leave(Client& client, Table& table)
{
    // Sent before Unseat, while the leaver is still a member and gets it too. Unseat may destroy
    // the table, so this must stay the last use of it.
    SendToTable(table, Message("LEAVE", {table.id, client.id}));
    Unseat(client, table);
}

void KestrionLobby::AnnounceLogout(const Client& client)
{
    SendToAll(Message("LOGOUT", {client.id}));
}

void KestrionLobby::_Login(Client& client, Request& request)
{
    if (!Admit(client, request["pid"], request["password"])) {
        client.socket.Send(Failure("LOGIN", "", "Wrong name or password"));
        return;
    }

    // The newcomer has its id by now, so it gets this notice as well as a row of its own, such as
    // ann;1500, in I_PLAYERS.
    SendToAll(Message("LOGIN", {client.id, ScoreOf(client.id)}));
    std::vector<std::string> lines;
    for (const Client& other : clients) {
        if (!other.id.empty())
            lines.push_back(other.id + ';' + ScoreOf(other.id));
    }
    client.socket.Send(Message("I_PLAYERS", {Join(lines, '\n')}));
}

void KestrionLobby::_List(const Client& client)
{
    std::vector<std::string> lines;
    for (const auto& [id, table] : m_tables)
        lines.push_back(Join(_Record(table), ';'));
    client.socket.Send(Message("LIST", {Join(lines, '\n')}));
}

void KestrionLobby::_HandleAboutPlayer(const Client& client, const Client& other, Request& request)
{
    const std::string op = request["op"];
    if (op == "MSG") {
        other.socket.Send(Message(op, {client.id, request["msg"]}));
    } else if (op == "INVITE") {
        other.socket.Send(Message(op, {client.id, ScoreOf(client.id), other.id}, request["tid"]));
    } else if (op == "PLAYER_INFO") {
        // The order is wins, draws, losses.
        client.socket.Send(
            Message(op, {other.id, ScoreOf(other.id), std::to_string(other.wins),
                         std::to_string(other.draws), std::to_string(other.losses)}));
    }
}

void KestrionLobby::_HandleAtTable(Client& client, Table& table, Request& request)
{
    const std::string op = request["op"];
    if (op == "JOIN") {
        _Join(client, table, request["color"]);
    } else if (op == "LEAVE") {
        Leave(client, table);
    } else if (op == "MSG") {
        SendToTable(table, Message(op, {client.id, request["msg"]}, table.id), &client);
    } else if (op == "UPDATE") {
        table.rated = request["rated"] == "1";
        table.times = request["itimes"];
        SendToTable(table, Message(op, {table.id, client.id, request["rated"], table.times}));
    } else if (op == "MOVE") {
        _Move(client, table, request);
    } else if (op == "RESIGN") {
        _EndGame(table, table.OpponentOf(client.id), "Resigned");
    } else if (op == "DRAW" && request["draw_response"].empty()) {
        // A DRAW without a response is an offer, and "1" accepts it. Any other response has no
        // effect.
        SendToTable(table, Message(op, {table.id, client.id}), &client);
    } else if (op == "DRAW" && request["draw_response"] == "1") {
        _EndGame(table, Side::Neither, "Agreed");
    } else if (op == "RESET") {
        // The moves outlive the end of a game until this point, so whoever joins in between still
        // receives them.
        table.moves.clear();
        SendToTable(table, Message(op, {table.id}));
    }
}

void KestrionLobby::_Join(const Client& client, Table& table, const std::string& color)
{
    // Read before Seat, which adds the player to the members.
    const bool isNew = !table.members.contains(client.id);
    // Any color but Red and Black means watching, which is never refused.
    const Side side = color == "Red" ? Side::Red : color == "Black" ? Side::Black : Side::Neither;
    if (!table.Seat(client.id, side)) {
        client.socket.Send(Failure("JOIN", table.id, "The seat is taken"));
        return;
    }

    // A newcomer is left out because the full record below tells it more. A member who only
    // changes place gets this message like the others.
    SendToTable(table, Message("E_JOIN", {table.id, client.id, ScoreOf(client.id), color}),
                isNew ? &client : nullptr);
    if (!isNew)
        return;

    // Built after Seat, so it shows the newcomer's own seat. The other watchers follow as extra
    // fields at the end.
    std::vector<std::string> record = _Record(table);
    for (const std::string& id : table.members) {
        if (id != client.id && table.SideOf(id) == Side::Neither)
            record.push_back(id);
    }
    client.socket.Send(Message("I_TABLE", record));
    if (!table.moves.empty())
        client.socket.Send(Message("I_MOVES", {table.id, Join(table.moves, '/')}));
}

void KestrionLobby::_Move(const Client& client, Table& table, Request& request)
{
    table.moves.push_back(request["move"]);
    // The others get the last move before the E_END that it may cause.
    SendToTable(table, Message("MOVE", {table.id, client.id, request["move"]}), &client);
    // The mover's client reports the win: "red_win" is Red's, and any other status ending in
    // "_win" is Black's.
    if (request["status"].ends_with("_win"))
        _EndGame(table, request["status"] == "red_win" ? Side::Red : Side::Black, "Checkmate");
}

void KestrionLobby::_EndGame(const Table& table, Side winner, const std::string& reason)
{
    const char* status = winner == Side::Red     ? "red_win"
                         : winner == Side::Black ? "black_win"
                                                 : "drawn";
    // Everybody at the table gets the result, the player who caused it included. Settle has booked
    // the scores before the loop reads them.
    SendToTable(table, Message("E_END", {table.id, status, reason}));
    for (const Client* player : Settle(table, winner))
        SendToTable(table, Message("E_SCORE", {table.id, player->id, ScoreOf(player->id)}));
}

// Ten fields. With ann Red and nobody Black they end in ann, 1500, an empty name and 0, as ScoreOf
// gives "0" for an empty id.
std::vector<std::string> KestrionLobby::_Record(const Table& table)
{
    return {table.id,    "0",       table.rated ? "0" : "1", table.times, table.times,
            table.times, table.red, ScoreOf(table.red),      table.black, ScoreOf(table.black)};
}

} // namespace support
