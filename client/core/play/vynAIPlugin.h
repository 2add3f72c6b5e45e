#pragma once

#include "AIEngineLib.h"

#include <wx/string.h>

#include <memory>

class wxPluginLibrary;

/// One engine plug-in file and, while it is loaded, its library. The plug-in manager owns it. Every
/// engine object must be deleted before its library is unloaded. Main thread only.
class vynAIPlugin
{
public:
    vynAIPlugin(const wxString& name, const wxString& path);
    vynAIPlugin(const vynAIPlugin&) = delete;
    vynAIPlugin& operator=(const vynAIPlugin&) = delete;
    ~vynAIPlugin();

    bool Load();
    bool Unload();

    /// A new engine object, already initialised; null on failure, which is logged.
    std::unique_ptr<AIEngineLib> CreateAIEngineLib();

private:
    using Factory = decltype(&::CreateAIEngineLib);

    wxString m_name;
    wxString m_path;
    wxPluginLibrary* m_library = nullptr; ///< Owned by the toolkit's library manager.
    Factory m_factory = nullptr;
};
