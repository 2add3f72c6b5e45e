// Pictures as bytes, to be compared.
#pragma once

#include <wx/dcclient.h>
#include <wx/dcmemory.h>
#include <wx/image.h>
#include <wx/window.h>

#include <vector>

inline std::vector<unsigned char> PixelsOf(const wxBitmap& bitmap)
{
    const wxImage image = bitmap.ConvertToImage();
    return {image.GetData(), image.GetData() + 3 * image.GetWidth() * image.GetHeight()};
}

/// What the display shows once the window's invalidated parts have been painted.
inline std::vector<unsigned char> ScreenOf(wxWindow& window)
{
    window.Update();
    wxBitmap bitmap(window.GetClientSize(), 24);
    {
        wxClientDC source(&window);
        wxMemoryDC copy(bitmap);
        copy.Blit({0, 0}, bitmap.GetSize(), &source, {0, 0});
    }
    return PixelsOf(bitmap);
}
