/*
 * Keeps the two seats and the game status in step with what the table reports, and derives the
 * user's permissions from them on request. Joining and leaving change the seats first and then let
 * _UpdateStatus choose between open and ready. The other statuses are set by moves and by the end
 * of a game.
 */
#include "ui/board/vynTableState.h"

#include "core/site/vynSiteFlags.h"

vynTableState::vynTableState(const wxString& ownerId, unsigned int featureFlags)
    : m_ownerId(ownerId),
      m_featureFlags(featureFlags)
{}

void vynTableState::OnPlayerJoin(const vynPlayerInfo& player, vynColor color)
{
    // A player who changes sides or becomes an observer must give up the old seat first, or would
    // hold two.
    _FreeSeatOf(player.id);
    if (color == vynCOLOR_RED)
        m_red = {player.id, player.score};
    else if (color == vynCOLOR_BLACK)
        m_black = {player.id, player.score};

    if (player.type == vynPLAYER_TYPE_LOCAL)
        m_ownerColor = color;
    _UpdateStatus();
}

void vynTableState::OnPlayerLeave(const wxString& playerId)
{
    _FreeSeatOf(playerId);
    _UpdateStatus();
}

void vynTableState::OnPlayerScore(const wxString& playerId, int score)
{
    if (Seat* seat = _FindSeat(playerId))
        seat->score = score;
}

void vynTableState::OnMove(vynColor mover)
{
    // Red's opening move leaves the status at ready, so leaving, resetting and changing settings
    // stay possible until Black replies.
    if (m_status == vynGAME_STATUS_READY && mover == vynCOLOR_BLACK)
        m_status = vynGAME_STATUS_IN_PROGRESS;
}

void vynTableState::OnGameReset()
{
    // _UpdateStatus leaves a finished game's status alone, so it has to be open before the seats
    // are looked at.
    m_status = vynGAME_STATUS_OPEN;
    _UpdateStatus();
}

bool vynTableState::CanTakeSeat(vynColor color) const
{
    return !IsInProgress() && !_IsOwnerSeated() && _IsFree(color);
}

bool vynTableState::CanLeaveSeat(vynColor color) const
{
    return !IsInProgress() && (m_featureFlags & vynBOARD_FEATURE_LEAVE_SEAT) != 0 &&
           _OwnerSits(color);
}

bool vynTableState::CanResignOrDraw() const
{
    return IsInProgress() && _IsOwnerSeated();
}

bool vynTableState::CanReset() const
{
    return !IsInProgress() && _IsOwnerSeated() && (m_featureFlags & vynBOARD_FEATURE_RESET) != 0;
}

bool vynTableState::CanChangeSettings() const
{
    // Red's player is the host; Black's takes that part while Red's seat is free.
    const bool isHost =
        _OwnerSits(vynCOLOR_RED) || (_OwnerSits(vynCOLOR_BLACK) && _IsFree(vynCOLOR_RED));
    return isHost && (m_status == vynGAME_STATUS_OPEN || m_status == vynGAME_STATUS_READY);
}

vynTableState::Seat* vynTableState::_FindSeat(const wxString& playerId)
{
    for (Seat* seat : {&m_red, &m_black}) {
        if (seat->playerId == playerId)
            return seat;
    }
    return nullptr;
}

void vynTableState::_FreeSeatOf(const wxString& playerId)
{
    if (Seat* seat = _FindSeat(playerId))
        *seat = {};
}

void vynTableState::_UpdateStatus()
{
    // Seats have no say once a game is in progress or over.
    if (m_status == vynGAME_STATUS_OPEN || m_status == vynGAME_STATUS_READY) {
        const bool isSeatFree = _IsFree(vynCOLOR_RED) || _IsFree(vynCOLOR_BLACK);
        m_status = isSeatFree ? vynGAME_STATUS_OPEN : vynGAME_STATUS_READY;
    }
}
