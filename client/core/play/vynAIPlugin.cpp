/*
 * Loads one plug-in library on demand and makes engine objects through the factory function that
 * it exports. Load has to succeed before CreateAIEngineLib can give anything, and the library must
 * stay loaded as long as an engine object exists, because the object's code lies in it.
 */
#include "core/play/vynAIPlugin.h"

#include "core/play/vynPluginCall.h"

#include <wx/dynload.h>
#include <wx/log.h>

namespace {

constexpr char FACTORY_SYMBOL[] = "CreateAIEngineLib";
constexpr int ENGINE_DEFAULTS = 0;

} // namespace

vynAIPlugin::vynAIPlugin(const wxString& name, const wxString& path) : m_name(name), m_path(path) {}

vynAIPlugin::~vynAIPlugin()
{
    Unload();
}

bool vynAIPlugin::Load()
{
    if (m_library != nullptr)
        return true;

    // The path already has its extension, so it is used verbatim; wxDL_NOW makes unresolved
    // symbols fail here and not in the middle of a game.
    wxPluginLibrary* library = wxPluginManager::LoadLibrary(m_path, wxDL_NOW | wxDL_VERBATIM);
    if (library == nullptr) {
        wxLogWarning("%s: Fail to load plugin [%s].", __func__, m_name);
        return false;
    }

    void* factory = library->RawGetSymbol(FACTORY_SYMBOL);
    if (factory == nullptr) {
        wxLogWarning("%s: Function [%s] not found in [%s].", __func__, FACTORY_SYMBOL, m_name);
        wxPluginManager::UnloadLibrary(m_path);
        return false;
    }

    // Set together and only after both steps succeeded, so a loaded library always comes with its
    // factory.
    m_library = library;
    m_factory = reinterpret_cast<Factory>(factory);
    return true;
}

bool vynAIPlugin::Unload()
{
    if (m_library == nullptr)
        return true;

    if (!wxPluginManager::UnloadLibrary(m_path)) {
        wxLogWarning("%s: Fail to unload plugin [%s].", __func__, m_path);
        // Both pointers stay, so the plug-in still counts as loaded.
        return false;
    }
    m_library = nullptr;
    m_factory = nullptr;
    return true;
}

std::unique_ptr<AIEngineLib> vynAIPlugin::CreateAIEngineLib()
{
    if (m_factory == nullptr) {
        wxLogWarning("%s: There is no 'Create AI Engine' function.", __func__);
        return nullptr;
    }

    std::unique_ptr<AIEngineLib> engine;
    const bool created = vynCallPlugin(__func__, [&] {
        engine.reset(m_factory());
        if (engine)
            engine->initEngine(ENGINE_DEFAULTS);
    });
    // If initEngine threw, the half-prepared object is deleted on return, while its library is
    // still loaded.
    return created ? std::move(engine) : nullptr;
}
