#pragma once

#include "core/play/vynRequest.h"

#include <wx/thread.h>

#include <list>
#include <memory>

/// Hands requests from one thread to another, in order, and owns those that wait.
class vynRequestQueue
{
public:
    void PushBack(std::unique_ptr<vynRequest> request);

    /// Null when the queue is empty; it never waits.
    std::unique_ptr<vynRequest> PopFront();

private:
    std::list<std::unique_ptr<vynRequest>> m_requests;
    wxMutex m_mutex;
};
