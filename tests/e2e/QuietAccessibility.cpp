// A GTK module that the driver loads into the program. The driver's questions can reach a widget
// that has just been destroyed, and GTK's accessibility code then complains in many different
// words. This drops whatever is logged from within that code, so that the complaints left are the
// program's.

#include <glib.h>

#include <dlfcn.h>
#include <execinfo.h>

#include <algorithm>
#include <array>
#include <string_view>

namespace {

constexpr int DEEPEST_FRAME = 64;

bool IsInAccessibilityBridge(void* address)
{
    Dl_info place{};
    return dladdr(address, &place) != 0 &&
           std::string_view(place.dli_fname).find("libatk-bridge") != std::string_view::npos;
}

void Log(const gchar* domain, GLogLevelFlags level, const gchar* message, gpointer data)
{
    std::array<void*, DEEPEST_FRAME> callers{};
    const int depth = backtrace(callers.data(), DEEPEST_FRAME);
    if (std::none_of(callers.begin(), callers.begin() + depth, IsInAccessibilityBridge))
        g_log_default_handler(domain, level, message, data);
}

} // namespace

extern "C" void gtk_module_init(int* /*argc*/, char*** /*argv*/)
{
    g_log_set_default_handler(Log, nullptr);
}
