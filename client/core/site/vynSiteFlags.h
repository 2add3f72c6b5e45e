#pragma once

/// What the user may do at a site just now; see vynSite::GetCurrentActionFlags.
enum vynSiteAction : unsigned int
{
    vynSITE_ACTION_CONNECT = 0x01,
    vynSITE_ACTION_DISCONNECT = 0x02,
    vynSITE_ACTION_LIST = 0x04,
    vynSITE_ACTION_NEW = 0x08,
    vynSITE_ACTION_JOIN = 0x10,
    vynSITE_ACTION_PRACTICE = 0x40,
    vynSITE_ACTION_OPEN = 0x80 ///< Open a saved game.
};

/// What a site's tables offer; see vynSite::GetBoardFeatureFlags.
enum vynBoardFeature : unsigned int
{
    vynBOARD_FEATURE_RESET = 0x1,
    vynBOARD_FEATURE_LEAVE_SEAT = 0x2,
    vynBOARD_FEATURE_ALL = 0xFFFFFFFF
};
