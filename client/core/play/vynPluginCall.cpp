#include "core/play/vynPluginCall.h"

#include <wx/log.h>

#include <exception>

bool vynCallPlugin(const char* operation, const std::function<void()>& call)
{
    wxString reason = "unknown exception";
    try {
        call();
        return true;
    } catch (const std::exception& exception) {
        reason = wxString::FromUTF8(exception.what());
    } catch (...) {
        // A plug-in may throw anything at all; the default reason stands.
    }
    wxLogError("%s: The AI Engine failed [%s].", operation, reason);
    return false;
}
