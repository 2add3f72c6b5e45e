/*
 * Loads a plug-in with dlopen, finds its factory by name and makes engines through it. The library
 * stays loaded for as long as this object lives.
 */
#include "EngineLibrary.h"

#include <dlfcn.h>

#include <iterator>
#include <sstream>
#include <stdexcept>

std::vector<std::string> EngineLibrary::Names()
{
    std::istringstream names(PLUGIN_NAMES);
    return {std::istream_iterator<std::string>(names), std::istream_iterator<std::string>()};
}

std::filesystem::path EngineLibrary::Folder()
{
    return PLUGINS_DIR;
}

EngineLibrary::EngineLibrary(const std::string& name)
    : m_handle(dlopen((Folder() / (name + ".so")).c_str(), RTLD_NOW))
{
    if (m_handle)
        m_factory =
            reinterpret_cast<decltype(m_factory)>(dlsym(m_handle.get(), "CreateAIEngineLib"));
    // Also reached when dlopen failed, as the factory is then still null.
    if (m_factory == nullptr)
        throw std::runtime_error(dlerror());
}

std::unique_ptr<AIEngineLib> EngineLibrary::Create() const
{
    return std::unique_ptr<AIEngineLib>(m_factory());
}

std::unique_ptr<AIEngineLib> EngineLibrary::Start() const
{
    auto engine = Create();
    engine->initEngine(0);
    return engine;
}

void EngineLibrary::Unload::operator()(void* handle) const
{
    dlclose(handle);
}
