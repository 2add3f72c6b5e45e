#pragma once

#include "support/servers/TcpSocket.h"

#include <list>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace support {

/// The state of a stand-in server: who is connected, and who sits where. A subclass speaks one
/// protocol about it. It trusts the clients' moves and knows no rules. Server thread only.
class Lobby
{
public:
    static constexpr int FIRST_SCORE = 1500;
    static constexpr int POINTS_FOR_A_WIN = 16;

    struct Client
    {
        TcpSocket socket;
        std::string unread{};
        std::string id{}; ///< Empty until the login.
        int score = FIRST_SCORE;
        int wins = 0;
        int draws = 0;
        int losses = 0;
        bool finished = false; ///< The server is to hang up.
    };

    virtual ~Lobby() = default;

    /// Takes the first request, if it is whole, off the bytes and returns it without its framing.
    virtual std::optional<std::string> TakeRequest(std::string& bytes) const = 0;
    virtual void Handle(Client& client, const std::string& request) = 0;

    /// The connection ends, with a logout or without.
    void Remove(Client& client);

    std::list<Client> clients;

protected:
    enum class Side
    {
        Red,
        Black,
        Neither
    };

    struct Table
    {
        std::string id;
        std::set<std::string> members{}; ///< Seated or watching.
        std::string red{};
        std::string black{};
        std::vector<std::string> moves{};
        bool rated = true;
        std::string times{}; ///< In the protocol's own form.

        /// False when somebody else has the seat.
        bool Seat(const std::string& playerId, Side side);
        Side SideOf(const std::string& playerId) const;
        Side OpponentOf(const std::string& playerId) const;
    };

    /// Tells the others that the client leaves the table, and calls Unseat.
    virtual void Leave(Client& client, Table& table) = 0;
    virtual void AnnounceLogout(const Client& client) = 0;

    /// Any password but "wrong" will do, for a name that is not online yet.
    bool Admit(Client& client, const std::string& id, const std::string& password);

    Client* Find(const std::string& id);
    /// "0" for somebody who is not online.
    std::string ScoreOf(const std::string& id);

    /// Tables are numbered from 1.
    Table& OpenTable(const Client& host, const std::string& times);
    /// False when the table was left empty and is gone.
    bool Unseat(const Client& client, Table& table);

    /// Books the result, Side::Neither being a draw, and returns the players.
    std::vector<const Client*> Settle(const Table& table, Side winner);

    void SendToAll(const std::string& bytes);
    void SendToTable(const Table& table, const std::string& bytes, const Client* except = nullptr);

    std::map<std::string, Table> m_tables;

private:
    int m_lastTableNumber = 0;
};

/// The pieces between the separators, empty ones included.
std::vector<std::string> Split(const std::string& text, char separator);
std::string Join(const std::vector<std::string>& pieces, char separator);

} // namespace support
