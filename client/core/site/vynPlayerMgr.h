#pragma once

#include "core/play/vynLocalPlayer.h"

#include <list>
#include <memory>

/// Creates and owns a site's players: the user's own and every remote player met there. A player
/// stays until the site is deleted.
class vynPlayerMgr
{
public:
    vynPlayerMgr() = default;
    vynPlayerMgr(const vynPlayerMgr&) = delete;
    vynPlayerMgr& operator=(const vynPlayerMgr&) = delete;
    ~vynPlayerMgr();

    vynPlayer* FindPlayer(const wxString& id) const;

    // The factories do not look for a player of the same id.
    vynLocalPlayer* CreateLocalPlayer(const wxString& id, int score);
    vynPlayer* CreateDummyPlayer(const wxString& id, int score);
    vynLocalPlayer* CreateMyPlayer(const wxString& id, int score);
    vynLocalPlayer* CreateChesscapePlayer(const wxString& id, int score);

private:
    template <class Player>
    Player* _Create(const wxString& id, vynPlayerType type, int score);

    std::list<std::unique_ptr<vynPlayer>> m_players;
};
