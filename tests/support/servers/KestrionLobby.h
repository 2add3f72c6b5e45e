/*
 * Declares a Lobby that reads requests as lines of named values and answers the player, the table
 * or everybody online. Handle parses each line once, and the private handlers share the resulting
 * map.
 */
#pragma once

#include "support/servers/Lobby.h"

namespace support {

/// The Kestrion protocol's server side. Whoever opens a table sits Red there.
class KestrionLobby : public Lobby
{
public:
    std::optional<std::string> TakeRequest(std::string& bytes) const override;
    void Handle(Client& client, const std::string& request) override;

private:
    using Request = std::map<std::string, std::string>;

    void Leave(Client& client, Table& table) override;
    void AnnounceLogout(const Client& client) override;

    // The handlers take the map as non-const because they read it with [], which adds missing
    // names.
    void _Login(Client& client, Request& request);
    void _List(const Client& client);
    void _HandleAboutPlayer(const Client& client, const Client& other, Request& request);
    void _HandleAtTable(Client& client, Table& table, Request& request);
    void _Join(const Client& client, Table& table, const std::string& color);
    // Records and passes on a move, and ends the game if its status reports a win.
    void _Move(const Client& client, Table& table, Request& request);
    void _EndGame(const Table& table, Side winner, const std::string& reason);
    std::vector<std::string> _Record(const Table& table);
};

} // namespace support
