#pragma once

#include "AIEngineLib.h"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

/// A plug-in of the build tree, loaded as the program loads it, for tests and benchmarks. It must
/// outlive the engines that it creates.
class EngineLibrary
{
public:
    /// Every plug-in that is shipped, such as "AI_Arvel".
    static std::vector<std::string> Names();
    static std::filesystem::path Folder();

    /// Throws std::runtime_error when the library or its factory cannot be found.
    explicit EngineLibrary(const std::string& name);

    /// An engine on which nothing has been called yet.
    std::unique_ptr<AIEngineLib> Create() const;

    /// An engine at its default level, ready for initGame.
    std::unique_ptr<AIEngineLib> Start() const;

private:
    struct Unload
    {
        void operator()(void* handle) const;
    };

    std::unique_ptr<void, Unload> m_handle;
    decltype(&CreateAIEngineLib) m_factory = nullptr;
};
