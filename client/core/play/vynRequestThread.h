#pragma once

#include "core/play/vynRequestQueue.h"

#include <wx/thread.h>

#include <atomic>
#include <memory>

/// Base of the worker threads behind connections: a joinable thread that sleeps until a request is
/// queued for it. Its owner ends it by queueing vynREQUEST_SHUTDOWN, and waits before deleting it.
class vynRequestThread : public wxThread
{
public:
    /// Main thread. Refuses the request once the thread has taken a shut-down request.
    bool AddRequest(std::unique_ptr<vynRequest> request);

protected:
    vynRequestThread() : wxThread(wxTHREAD_JOINABLE) {}

    /// Worker thread. Waits for the next request; null means that the thread is to end.
    std::unique_ptr<vynRequest> _GetRequest();

private:
    vynRequestQueue m_requests;
    wxSemaphore m_requestCount;
    std::atomic<bool> m_shutdown = false;
};
