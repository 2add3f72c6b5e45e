#pragma once

#include "AIEngineLib.h"
#include "vynProduct.h"

#include <string>

namespace plugin {

/// What the adapters of the shipped engines have in common: a name, their own deletion and the
/// credit text.
class NamedEngine : public DefaultDelete<AIEngineLib>
{
public:
    explicit NamedEngine(const char* name) : m_name(name != nullptr ? name : "__UNKNOWN__") {}

    void destroy() override { delete this; }

    std::string getInfo() override
    {
        return std::string("The ") + vynAPP_NAME + " developers\n" + vynHOME_URL;
    }

private:
    std::string m_name;
};

} // namespace plugin
