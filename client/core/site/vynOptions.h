#pragma once

#include "core/game/vynTypes.h"

// The names of the options. Each value is a text; a flag is "1" or "0".
inline constexpr char vynOPTION_LANGUAGE[] = "language";
inline constexpr char vynOPTION_SOUND[] = "sound";
inline constexpr char vynOPTION_WELCOME[] = "welcome";
inline constexpr char vynOPTION_SHOW_TABLES[] = "showTables";
inline constexpr char vynOPTION_MOVE_MODE[] = "moveMode";
inline constexpr char vynOPTION_DEFAULT_AI[] = "defaultAI";
inline constexpr char vynOPTION_OPTIONS_PAGE[] = "optionsPage";
inline constexpr char vynOPTION_BOARD_IMAGE[] = "/Board/Image/path";
inline constexpr char vynOPTION_PIECE_SET[] = "/Board/Piece/path";
inline constexpr char vynOPTION_BACKGROUND_COLOR[] = "/Board/Color/background";
inline constexpr char vynOPTION_FOREGROUND_COLOR[] = "/Board/Color/foreground";

/// The options that decide how a board looks and behaves.
struct vynBoardOptions
{
    wxString piecesPath;
    wxString boardImage; ///< Empty for the drawn board.
    wxString backgroundColor;
    wxString foregroundColor;
    bool sound = true;
    vynMoveMode moveMode = vynMOVE_MODE_DRAG_N_DROP;
};

/// Read access to the user's options, which the application keeps.
class vynOptions
{
public:
    /// The empty text for a name that is no option.
    virtual wxString GetOption(const wxString& name) const = 0;

    bool IsOptionOn(const wxString& name) const { return GetOption(name) == "1"; }

    vynBoardOptions GetBoardOptions() const;

protected:
    virtual ~vynOptions() = default;
};
