/*
 * Declares a Lobby that turns framed requests into changes of clients and tables and sends out the
 * replies. The bytes pass through TakeRequest to Handle, which hands on to the private handlers.
 * Lobby::Remove calls Leave and AnnounceLogout when a connection ends.
 */
#pragma once

#include "support/servers/Lobby.h"

namespace support {

/// The Chesscape protocol's server side. Whoever opens a table watches there until taking a seat.
class ChesscapeLobby : public Lobby
{
public:
    std::optional<std::string> TakeRequest(std::string& bytes) const override;
    void Handle(Client& client, const std::string& request) override;

private:
    using Fields = std::vector<std::string>;

    // Destroys the table if its last member leaves, and the reference with it.
    void Leave(Client& client, Table& table) override;
    void AnnounceLogout(const Client& client) override;

    void _Login(Client& client, const std::string& id, const std::string& password);
    void _Join(const Client& client, const std::string& tableId);
    void _SendPlayerInfo(const Client& client, const std::string& playerId);
    void _HandleAtTable(Client& client, Table& table, const std::string& word,
                        const Fields& fields);
    void _HandleTableCommand(const Client& client, Table& table, const Fields& fields);
    void _Seat(const Client& client, Table& table, Side side);
    // The client in except is not sent the result, but its game is booked all the same.
    void _EndGame(const Table& table, Side winner, const Client* except = nullptr);
    void _SendTo(const std::string& playerId, const std::string& bytes);
    Table* _TableOf(const Client& client);
    std::string _Record(const Table& table);
};

} // namespace support
