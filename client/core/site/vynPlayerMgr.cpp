/*
 * Creates a site's players as the concrete type each kind of site needs and keeps them in one
 * owning list. Callers get plain pointers, which stay valid until the manager is destroyed because
 * no player is removed earlier.
 */
#include "core/site/vynPlayerMgr.h"

// The only includes that point to a higher layer.
#include "net/chesscape/vynChesscapePlayer.h"
#include "net/kestrion/vynMyPlayer.h"

// The loop finishes before the list itself is destroyed, so every connection is reset before the
// first player goes.
vynPlayerMgr::~vynPlayerMgr()
{
    // No worker thread may post to a player that is being destroyed.
    for (const auto& player : m_players)
        player->ResetConnection();
}

vynPlayer* vynPlayerMgr::FindPlayer(const wxString& id) const
{
    for (const auto& player : m_players) {
        // Should two players share an id, the one created first is found.
        if (player->GetId() == id)
            return player.get();
    }
    return nullptr;
}

template <class Player>
Player* vynPlayerMgr::_Create(const wxString& id, vynPlayerType type, int score)
{
    auto player = std::make_unique<Player>(id, type, score);
    // Taken before the move, which leaves the unique pointer empty.
    Player* created = player.get();
    m_players.push_back(std::move(player));
    return created;
}

vynLocalPlayer* vynPlayerMgr::CreateLocalPlayer(const wxString& id, int score)
{
    return _Create<vynLocalPlayer>(id, vynPLAYER_TYPE_LOCAL, score);
}

vynPlayer* vynPlayerMgr::CreateDummyPlayer(const wxString& id, int score)
{
    return _Create<vynPlayer>(id, vynPLAYER_TYPE_REMOTE, score);
}

vynLocalPlayer* vynPlayerMgr::CreateMyPlayer(const wxString& id, int score)
{
    return _Create<vynMyPlayer>(id, vynPLAYER_TYPE_LOCAL, score);
}

vynLocalPlayer* vynPlayerMgr::CreateChesscapePlayer(const wxString& id, int score)
{
    return _Create<vynChesscapePlayer>(id, vynPLAYER_TYPE_LOCAL, score);
}
