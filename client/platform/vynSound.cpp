#include "platform/vynSound.h"

#include "vynProduct.h"

#include <alsa/asoundlib.h>
#include <canberra.h>

#include <memory>
#include <utility>

namespace {

using Context = std::unique_ptr<ca_context, decltype(&ca_context_destroy)>;

void IgnoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

/// libcanberra's last resort is ALSA, which prints eight lines for each sound that finds no card.
void SilenceAlsa()
{
    static std::once_flag once;
    std::call_once(once, [] { snd_lib_error_set_handler(IgnoreAlsaError); });
}

Context CreateContext()
{
    ca_context* context = nullptr;
    if (ca_context_create(&context) == CA_SUCCESS)
        ca_context_change_props(context, CA_PROP_APPLICATION_NAME, vynAPP_NAME, nullptr);
    return {context, &ca_context_destroy};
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
    SilenceAlsa();
    const Context context = CreateContext();
    while (context && _WaitForRequest(stop))
        ca_context_play(context.get(), 0, CA_PROP_MEDIA_FILENAME, m_path.c_str(), nullptr);
}

bool vynSound::_WaitForRequest(const std::stop_token& stop)
{
    std::unique_lock lock(m_mutex);
    m_requestMade.wait(lock, stop, [this] { return m_requested; });
    return std::exchange(m_requested, false);
}
