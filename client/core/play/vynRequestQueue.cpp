/*
 * Passes owned requests between threads in the order they were pushed, with one mutex held for
 * every access to the list.
 */
#include "core/play/vynRequestQueue.h"

void vynRequestQueue::PushBack(std::unique_ptr<vynRequest> request)
{
    const wxMutexLocker lock(m_mutex);
    m_requests.push_back(std::move(request));
}

std::unique_ptr<vynRequest> vynRequestQueue::PopFront()
{
    const wxMutexLocker lock(m_mutex);
    if (m_requests.empty())
        return nullptr;
    std::unique_ptr<vynRequest> request = std::move(m_requests.front());
    m_requests.pop_front();
    return request;
}
