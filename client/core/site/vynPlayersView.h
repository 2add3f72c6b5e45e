#pragma once

#include "core/game/vynTypes.h"

/// A list of players with their scores and status. Ids are case-sensitive and unique in a list.
class vynPlayersView
{
public:
    /// What the user asked for on a player of the list.
    enum EventType : int
    {
        EVENT_TYPE_INFO,
        EVENT_TYPE_INVITE,
        EVENT_TYPE_MSG
    };

    /// Whoever acts on the user's choices: a site, or a table's board view.
    class UIOwner
    {
    public:
        virtual void OnPlayersUIEvent(EventType type, const wxString& playerId) = 0;

    protected:
        virtual ~UIOwner() = default;
    };

    virtual void SetOwner(UIOwner* owner) = 0;

    /// Replaces a row of the same id; true when there was none.
    virtual bool AddPlayer(const wxString& playerId, int score, vynPlayerStatus status) = 0;

    // These give false when the player has no row.
    virtual bool RemovePlayer(const wxString& playerId) = 0;
    virtual bool UpdateScore(const wxString& playerId, int score) = 0;
    virtual bool UpdateStatus(const wxString& playerId, vynPlayerStatus status) = 0;

protected:
    virtual ~vynPlayersView() = default;
};
