/*
 * Finds the plug-in files and creates engine objects from the default one. The only instance is
 * made on first use and scans the folder in its constructor; libraries are loaded later, when an
 * engine object is asked for. A change of the default name takes effect at the next such request,
 * which first unloads the library used before.
 */
#include "core/play/vynAIPluginMgr.h"

#include "core/game/vynUtil.h"
#include "core/play/vynPrompts.h"

#include <wx/dir.h>
#include <wx/dynlib.h>
#include <wx/log.h>
#include <wx/translation.h>

std::unique_ptr<vynAIPluginMgr> vynAIPluginMgr::m_instance;
wxString vynAIPluginMgr::m_defaultPluginName;

vynAIPluginMgr* vynAIPluginMgr::GetInstance()
{
    if (!m_instance)
        m_instance.reset(new vynAIPluginMgr);
    return m_instance.get();
}

void vynAIPluginMgr::DeleteInstance()
{
    m_instance.reset();
}

vynAIPluginMgr::vynAIPluginMgr()
{
    _loadAvailableAIPlugins();
}

wxArrayString vynAIPluginMgr::GetNamesOfAllAIPlugins() const
{
    wxArrayString names;
    for (const auto& [name, plugin] : m_plugins)
        names.Add(name);
    return names;
}

std::unique_ptr<AIEngineLib> vynAIPluginMgr::CreateDefaultAIEngineLib(vynPrompts& prompts)
{
    // The name was found in the map when it was stored and entries are not removed, so at() does
    // not throw.
    if (!m_currentPluginName.empty() && m_currentPluginName != m_defaultPluginName)
        m_plugins.at(m_currentPluginName)->Unload();

    if (m_defaultPluginName.empty()) {
        prompts.ShowMessage(_("There is no AI Engine available."), _("AI Creation"),
                            vynPrompts::Icon::Warning);
        return nullptr;
    }

    const auto found = m_plugins.find(m_defaultPluginName);
    if (found == m_plugins.end() || !found->second->Load()) {
        wxLogWarning("%s: The AI Engine [%s] could not be loaded.", __func__, m_defaultPluginName);
        return nullptr;
    }

    // Noted before the engine object is made: even if that fails, the library is loaded and has to
    // be unloaded when the default changes.
    m_currentPluginName = m_defaultPluginName;
    return found->second->CreateAIEngineLib();
}

void vynAIPluginMgr::_loadAvailableAIPlugins()
{
    const wxString folder = vynUtil::GetPath(vynRESOURCE_TYPE_PLUGIN);
    const wxDir directory(folder);
    if (!directory.IsOpened()) {
        wxLogWarning("%s: Fail to open Plugins folder [%s].", __func__, folder);
        return;
    }

    const wxString pattern = "*" + wxDynamicLibrary::GetDllExt(wxDL_LIBRARY);
    wxString file;
    for (bool more = directory.GetFirst(&file, pattern, wxDIR_FILES); more;
         more = directory.GetNext(&file)) {
        const wxString name = file.BeforeFirst('.');
        // Files that agree up to the first "." share an entry, and the one listed last stays:
        // "a.1.so" and "a.2.so" both become "a".
        m_plugins[name] = std::make_shared<vynAIPlugin>(name, folder + file);
    }

    // The map is sorted, so this is the first name in order. A name set earlier is kept even if no
    // such file was found; creating the engine then fails.
    if (m_defaultPluginName.empty() && !m_plugins.empty())
        m_defaultPluginName = m_plugins.begin()->first;
}
