#include "platform/vynFonts.h"

#include <dlfcn.h>

void vynFonts::StartLoading()
{
    // Pango starts reading when its font map is made, and keeps that map for GTK. It is looked up
    // and not linked, because it is there only if the toolkit has brought it along.
    using GetFontMap = void* (*)();
    if (void* function = dlsym(RTLD_DEFAULT, "pango_cairo_font_map_get_default"))
        reinterpret_cast<GetFontMap>(function)();
}
