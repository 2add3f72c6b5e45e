#pragma once

/// The main frame's commands. Exit, About and Options use the toolkit's stock ids.
enum vynCommandId : int
{
    vynID_NEW_TABLE = 6099,
    vynID_PRACTICE,
    vynID_SAVE_TABLE,
    vynID_OPEN_SAVED_TABLE,
    vynID_CLOSE_TABLE,
    vynID_CONNECT_SERVER,
    vynID_DISCONNECT_SERVER,
    vynID_LIST_TABLES,
    vynID_SITES_VIEW,
    vynID_CHILD_QUIT,
    vynID_TOGGLE_SOUND,
    vynID_CHECK_UPDATES,
    vynID_SITES_SASH ///< The sites panel's window id.
};
