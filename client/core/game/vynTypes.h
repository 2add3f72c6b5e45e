// The values that every part of the program passes around.
//
// The board has columns x = 0..8 and rows y = 0..9. Row 0 is Black's back rank, row 9 Red's, and
// the river lies between rows 4 and 5.
#pragma once

#include <wx/string.h>

#include <cstdint>
#include <list>

inline constexpr int vynBOARD_COLUMNS = 9;
inline constexpr int vynBOARD_ROWS = 10;

/// The side of a piece or of a seat.
enum vynColor : int
{
    vynCOLOR_UNKNOWN = -1,
    vynCOLOR_RED,
    vynCOLOR_BLACK,
    vynCOLOR_NONE ///< An observer, an empty point.
};

enum vynPieceType : int
{
    vynPIECE_INVALID,
    vynPIECE_KING,
    vynPIECE_ADVISOR,
    vynPIECE_ELEPHANT,
    vynPIECE_CHARIOT,
    vynPIECE_HORSE,
    vynPIECE_CANNON,
    vynPIECE_PAWN
};

enum vynGameStatus : int
{
    vynGAME_STATUS_UNKNOWN = -1,
    vynGAME_STATUS_OPEN,
    vynGAME_STATUS_READY,
    vynGAME_STATUS_IN_PROGRESS,
    vynGAME_STATUS_RED_WIN,
    vynGAME_STATUS_BLACK_WIN,
    vynGAME_STATUS_DRAWN
};

constexpr bool vynIsGameOver(vynGameStatus status)
{
    return status >= vynGAME_STATUS_RED_WIN && status <= vynGAME_STATUS_DRAWN;
}

enum vynGameType : int
{
    vynGAME_TYPE_UNKNOWN = -1,
    vynGAME_TYPE_RATED,
    vynGAME_TYPE_NONRATED,
    vynGAME_TYPE_SOLO,
    vynGAME_TYPE_PRACTICE ///< On this computer, against an engine.
};

enum vynPlayerType : int
{
    vynPLAYER_TYPE_LOCAL,  ///< The user's own player on a site.
    vynPLAYER_TYPE_REMOTE, ///< Another user, seen on a server.
    vynPLAYER_TYPE_AI      ///< The computer opponent of a practice table.
};

enum vynPlayerStatus : int
{
    vynPLAYER_STATUS_UNKNOWN = -1,
    vynPLAYER_STATUS_PLAYING,
    vynPLAYER_STATUS_OPEN,
    vynPLAYER_STATUS_SOLO
};

enum vynSiteType : int
{
    vynSITE_TYPE_LOCAL,
    vynSITE_TYPE_REMOTE, ///< A Kestrion server.
    vynSITE_TYPE_CHESSCAPE
};

/// The folders of the data directory.
enum vynResourceType : int
{
    vynRESOURCE_TYPE_IMAGE,
    vynRESOURCE_TYPE_SOUND,
    vynRESOURCE_TYPE_PIECE,
    vynRESOURCE_TYPE_BOARD,
    vynRESOURCE_TYPE_LOCALE,
    vynRESOURCE_TYPE_PLUGIN
};

/// How the user moves pieces with the mouse. The numbers are stored in the configuration.
enum vynMoveMode : int
{
    vynMOVE_MODE_DRAG_N_DROP,
    vynMOVE_MODE_CLICK_N_CLICK
};

enum vynResult : int
{
    vynRC_UNKNOWN = -1,
    vynRC_OK,
    vynRC_ERR,
    vynRC_HANDLED,
    vynRC_CLOSED,
    vynRC_NOT_FOUND,
    vynRC_NOT_SUPPORTED
};

/// Kinds of request, reply and server event. E_ marks a server's event, I_ its information.
enum vynRequestType : int
{
    vynREQUEST_UNKNOWN = -1,
    vynREQUEST_PLAYER_DATA, ///< Data read from a server, or the end of the connection.
    vynREQUEST_LOGIN,
    vynREQUEST_LOGOUT,
    vynREQUEST_SHUTDOWN, ///< Stops a worker thread; never sent to a server.
    vynREQUEST_MOVE,
    vynREQUEST_LIST,
    vynREQUEST_NEW,
    vynREQUEST_JOIN,
    vynREQUEST_LEAVE,
    vynREQUEST_UPDATE,
    vynREQUEST_RESIGN,
    vynREQUEST_DRAW,
    vynREQUEST_RESET,
    vynREQUEST_E_JOIN,
    vynREQUEST_E_END,
    vynREQUEST_E_SCORE,
    vynREQUEST_I_PLAYERS,
    vynREQUEST_I_TABLE,
    vynREQUEST_I_MOVES,
    vynREQUEST_INVITE,
    vynREQUEST_PLAYER_INFO,
    vynREQUEST_PLAYER_STATUS,
    vynREQUEST_MSG,
    vynREQUEST_AI_LEVEL ///< Sets an engine's difficulty; never sent to a server.
};

/// A point of the board; by default the invalid point (-1, -1).
struct vynPosition
{
    std::int8_t x = -1;
    std::int8_t y = -1;

    constexpr vynPosition() = default;

    /// A number too large for a coordinate stays off the board instead of wrapping onto it.
    constexpr vynPosition(int column, int row) : x(_Narrow(column)), y(_Narrow(row)) {}

    constexpr bool operator==(const vynPosition&) const = default;

    constexpr bool IsValid() const
    {
        return x >= 0 && x < vynBOARD_COLUMNS && y >= 0 && y < vynBOARD_ROWS;
    }

    /// Every colour but Black tests Red's side of the board.
    bool IsInsidePalace(vynColor color) const;
    bool IsInsideCountry(vynColor color) const;

private:
    static constexpr std::int8_t _Narrow(int value)
    {
        return static_cast<std::int8_t>(value >= INT8_MIN && value <= INT8_MAX ? value : -1);
    }
};

/// A piece as data; by default the invalid piece.
struct vynPieceInfo
{
    vynPieceType type = vynPIECE_INVALID;
    vynColor color = vynCOLOR_NONE;
    vynPosition position{};

    bool operator==(const vynPieceInfo&) const = default;
};

struct vynMove
{
    vynPieceInfo piece{}; ///< Standing on the move's starting point.
    vynPosition newPosition{};
    vynPieceInfo capturedPiece{}; ///< Filled in by the referee when it accepts the move.

    bool operator==(const vynMove&) const = default;

    /// The move text: from-column, from-row, to-column, to-row, such as "1747".
    wxString ToString() const;
};

struct vynGameState
{
    std::list<vynPieceInfo> pieces{};
    vynColor nextColor = vynCOLOR_UNKNOWN;
    vynGameStatus gameStatus = vynGAME_STATUS_UNKNOWN;
};

/// Time settings or a running clock, in whole seconds.
struct vynTimeInfo
{
    int nGame = 0; ///< For the whole game.
    int nMove = 0; ///< For each move.
    int nFree = 0; ///< Counted down once the game time is used up.

    bool operator==(const vynTimeInfo&) const = default;
};
