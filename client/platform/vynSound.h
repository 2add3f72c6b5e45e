#pragma once

#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

/// A short sound file, played through the desktop's sound system. Where there is none, or the file
/// is missing, it stays silent and says nothing.
///
/// Reaching a sound server can take long, so that is left to a thread, which the first Play starts.
/// Call it from one thread only.
class vynSound
{
public:
    explicit vynSound(std::string path);

    /// Returns at once.
    void Play();

private:
    void _Serve(const std::stop_token& stop);
    bool _WaitForRequest(const std::stop_token& stop);

    const std::string m_path;

    std::mutex m_mutex;
    std::condition_variable_any m_requestMade;
    bool m_requested = false;

    std::jthread m_thread; ///< Last, so that it ends before the rest goes.
};
