#pragma once

#include "core/play/vynAIPlugin.h"

#include <wx/arrstr.h>

#include <map>
#include <memory>

class vynPrompts;

/// Knows the plug-ins of the plugins folder and which of them is the default engine. It lists the
/// folder once, on first use, and keeps at most one library loaded. Main thread only.
class vynAIPluginMgr
{
public:
    static vynAIPluginMgr* GetInstance();
    /// Unloads the library in use; no engine object may be left.
    static void DeleteInstance();

    /// Outlives the manager. When it is empty, the manager's scan chooses the first plug-in.
    static void SetDefaultPluginName(const wxString& name) { m_defaultPluginName = name; }
    static const wxString& GetDefaultPluginName() { return m_defaultPluginName; }

    /// Sorted. A plug-in's name is its file name up to the first ".".
    wxArrayString GetNamesOfAllAIPlugins() const;

    /// A new, initialised engine object of the default plug-in; null on failure, of which the user
    /// is told. The engine object made before must have been deleted.
    std::unique_ptr<AIEngineLib> CreateDefaultAIEngineLib(vynPrompts& prompts);

private:
    vynAIPluginMgr();

    void _loadAvailableAIPlugins();

    static std::unique_ptr<vynAIPluginMgr> m_instance;
    static wxString m_defaultPluginName;

    std::map<wxString, std::shared_ptr<vynAIPlugin>> m_plugins;
    wxString m_currentPluginName; ///< The plug-in that made the last engine object.
};
