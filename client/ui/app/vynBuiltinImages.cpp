/*
 * Turns the names of built-in pictures into bitmaps and icons, from PNG data that is part of the
 * program, so that no image file has to be found at run time. PngOf selects the bytes, and
 * vynGetBuiltinImage decodes them anew at each call. The program icon takes the same path and is
 * then converted.
 */
#include "ui/app/vynBuiltinImages.h"

#include "vynBuiltinData.h"

#include <wx/icon.h>

#include <span>

namespace {

std::span<const unsigned char> PngOf(vynBuiltinImage image)
{
    // There is no default label, so a compiler can warn when a new picture has no case here.
    switch (image) {
    case vynBuiltinImage::ProgramIcon:
        return embedded::vynmarch_png;
    case vynBuiltinImage::ToolConnect:
        return embedded::connect_png;
    case vynBuiltinImage::ToolDisconnect:
        return embedded::disconnect_png;
    case vynBuiltinImage::ToolList:
        return embedded::open_folder_png;
    case vynBuiltinImage::ToolNew:
        return embedded::new_document_png;
    case vynBuiltinImage::ToolClose:
        return embedded::delete_png;
    case vynBuiltinImage::ToolQuit:
        return embedded::quit_png;
    case vynBuiltinImage::MenuConnect:
        return embedded::connect_16_png;
    case vynBuiltinImage::MenuSave:
        return embedded::save_16_png;
    case vynBuiltinImage::MenuHelp:
        return embedded::help_16_png;
    }
    // Reached only by a value that is not among the enumerators.
    return {};
}

} // namespace

wxBitmap vynGetBuiltinImage(vynBuiltinImage image)
{
    const auto png = PngOf(image);
    return wxBitmap::NewFromPNGData(png.data(), png.size());
}

wxIcon vynGetProgramIcon()
{
    wxIcon icon;
    icon.CopyFromBitmap(vynGetBuiltinImage(vynBuiltinImage::ProgramIcon));
    return icon;
}
