// The small records that sites, players, servers and views exchange.
#pragma once

#include "core/game/vynTypes.h"

#include <wx/object.h>

#include <list>
#include <string>

/// The score of a player of whom nothing else is known.
inline constexpr int vynSCORE_DEFAULT = 1500;
inline constexpr int vynSCORE_UNKNOWN = -1;

enum vynGameGroup : int
{
    vynGAME_GROUP_PUBLIC,
    vynGAME_GROUP_PRIVATE
};

/// A table as its server describes it.
struct vynNetworkTableInfo
{
    explicit vynNetworkTableInfo(const wxString& tableId = {}) : id(tableId) {}

    void Clear() { *this = vynNetworkTableInfo(); }

    bool operator==(const vynNetworkTableInfo&) const = default;

    wxString id;
    vynGameGroup group = vynGAME_GROUP_PUBLIC;
    wxString redId; ///< Empty while the seat is free.
    wxString blackId;
    wxString redScore;
    wxString blackScore;
    vynTimeInfo initialTime;
    vynTimeInfo blackTime;
    vynTimeInfo redTime;
    vynGameType gameType = vynGAME_TYPE_UNKNOWN;
};

using vynNetworkTableInfoList = std::list<vynNetworkTableInfo>;

/// A player as board views and players lists see it.
struct vynPlayerInfo : wxObject
{
    vynPlayerInfo(const wxString& playerId, vynPlayerType playerType, int playerScore,
                  vynPlayerStatus playerStatus = vynPLAYER_STATUS_UNKNOWN)
        : id(playerId),
          type(playerType),
          score(playerScore),
          status(playerStatus)
    {}

    wxString id;
    vynPlayerType type;
    int score;
    vynPlayerStatus status;
};

/// A player's results, as a server reports them.
struct vynPlayerStats : wxObject
{
    wxString id;
    int score = vynSCORE_DEFAULT;
    int wins = 0;
    int draws = 0;
    int losses = 0;
};

/// The host and port of a game server, by which the site manager tells its sites apart.
class vynServerAddress
{
public:
    vynServerAddress() = default;
    vynServerAddress(const wxString& hostName, int hostPort) : name(hostName), port(hostPort) {}

    bool operator==(const vynServerAddress& other) const
    {
        return name == other.name && port == other.port;
    }

    /// "host:port"
    wxString ToString() const { return wxString::Format("%s:%d", name, port); }

    /// The same in UTF-8, valid until the next call on this address.
    const char* c_str() const
    {
        m_text = ToString().utf8_string();
        return m_text.c_str();
    }

    wxString name;
    int port = 0;

private:
    mutable std::string m_text;
};
