#pragma once

#include <wx/bitmap.h>

/// The pictures of data/builtin, which are compiled into the program.
enum class vynBuiltinImage
{
    ProgramIcon,
    ToolConnect,
    ToolDisconnect,
    ToolList,
    ToolNew,
    ToolClose,
    ToolQuit,
    MenuConnect,
    MenuSave,
    MenuHelp
};

wxBitmap vynGetBuiltinImage(vynBuiltinImage image);

wxIcon vynGetProgramIcon();
