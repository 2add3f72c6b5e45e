/*
 * Gathers the separate text options of a board into one typed structure, so that a new board gets
 * all its settings at once.
 */
#include "core/site/vynOptions.h"

#include "core/game/vynUtil.h"

vynBoardOptions vynOptions::GetBoardOptions() const
{
    // Zero means dragging and any other number means clicking, so "1" gives click-and-click.
    const bool drags = vynUtil::StringToInt(GetOption(vynOPTION_MOVE_MODE)) == 0;
    return {.piecesPath = GetOption(vynOPTION_PIECE_SET),
            .boardImage = GetOption(vynOPTION_BOARD_IMAGE),
            .backgroundColor = GetOption(vynOPTION_BACKGROUND_COLOR),
            .foregroundColor = GetOption(vynOPTION_FOREGROUND_COLOR),
            .sound = IsOptionOn(vynOPTION_SOUND),
            .moveMode = drags ? vynMOVE_MODE_DRAG_N_DROP : vynMOVE_MODE_CLICK_N_CLICK};
}
