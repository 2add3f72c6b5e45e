#include "platform/vynSound.h"

#include "vynProduct.h"

#include <alsa/asoundlib.h>
#include <canberra.h>

#include <utility>

namespace {

void IgnoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

ca_context* CreateContext()
{
    // libcanberra's last resort is ALSA, which prints eight lines whenever it finds no card.
    snd_lib_error_set_handler(IgnoreAlsaError);

    ca_context* context = nullptr;
    if (ca_context_create(&context) == CA_SUCCESS)
        ca_context_change_props(context, CA_PROP_APPLICATION_NAME, vynAPP_NAME, nullptr);
    return context;
}

/// One for the whole process, and never destroyed: that would unload the driver while its own
/// thread may still be playing, and crash. May be null.
ca_context* GetContext()
{
    static ca_context* const s_context = CreateContext();
    return s_context;
}

} // namespace

vynSound::vynSound(std::string path) : m_path(std::move(path)) {}

void vynSound::Play()
{
    {
        const std::scoped_lock lock(m_mutex);
        m_requested = true;
    }
    m_requestMade.notify_one();

    if (!m_thread.joinable())
        m_thread = std::jthread([this](const std::stop_token& stop) { _Serve(stop); });
}

void vynSound::_Serve(const std::stop_token& stop)
{
    ca_context* context = GetContext();
    while (context != nullptr && _WaitForRequest(stop))
        ca_context_play(context, 0, CA_PROP_MEDIA_FILENAME, m_path.c_str(), nullptr);
}

bool vynSound::_WaitForRequest(const std::stop_token& stop)
{
    std::unique_lock lock(m_mutex);
    m_requestMade.wait(lock, stop, [this] { return m_requested; });
    return std::exchange(m_requested, false);
}
