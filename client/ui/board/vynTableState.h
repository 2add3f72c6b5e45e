#pragma once

#include "core/play/vynRecords.h"

/// Who sits where at a table and how far the game has come, as a board view keeps them, and what
/// that allows the view's owner, the user, to do.
///
/// The status is open until both seats are taken, then ready, and in progress from Black's first
/// move. A game in progress ends only when the table says so, not by a move or a player's leaving.
class vynTableState
{
public:
    struct Seat
    {
        wxString playerId; ///< Empty while the seat is free.
        int score = 0;
    };

    /// The flags are a set of vynBoardFeature.
    vynTableState(const wxString& ownerId, unsigned int featureFlags);

    const wxString& GetOwnerId() const { return m_ownerId; }
    vynColor GetOwnerColor() const { return m_ownerColor; }
    vynGameStatus GetStatus() const { return m_status; }
    bool IsInProgress() const { return m_status == vynGAME_STATUS_IN_PROGRESS; }

    /// Every colour but Black gives Red's.
    const Seat& GetSeat(vynColor color) const { return color == vynCOLOR_BLACK ? m_black : m_red; }

    /// A colour that is no seat's makes the player an observer.
    void OnPlayerJoin(const vynPlayerInfo& player, vynColor color);
    void OnPlayerLeave(const wxString& playerId);
    void OnPlayerScore(const wxString& playerId, int score);
    void OnMove(vynColor mover);
    void OnGameOver(vynGameStatus status) { m_status = status; }
    void OnGameReset();

    bool AcceptsMoves() const { return m_status == vynGAME_STATUS_READY || IsInProgress(); }
    bool CanTakeSeat(vynColor color) const;
    bool CanLeaveSeat(vynColor color) const;
    bool CanResignOrDraw() const;
    bool CanReset() const;
    bool CanChangeSettings() const;

private:
    Seat* _FindSeat(const wxString& playerId);
    void _FreeSeatOf(const wxString& playerId);
    bool _IsFree(vynColor color) const { return GetSeat(color).playerId.empty(); }
    bool _OwnerSits(vynColor color) const { return GetSeat(color).playerId == m_ownerId; }
    bool _IsOwnerSeated() const { return _OwnerSits(vynCOLOR_RED) || _OwnerSits(vynCOLOR_BLACK); }
    void _UpdateStatus();

    wxString m_ownerId;
    unsigned int m_featureFlags;
    vynColor m_ownerColor = vynCOLOR_NONE;
    vynGameStatus m_status = vynGAME_STATUS_OPEN;
    Seat m_red;
    Seat m_black;
};
