/*
 * Pairs the queue with a semaphore that counts its requests, so the worker sleeps until one
 * arrives.
 */
#include "core/play/vynRequestThread.h"

bool vynRequestThread::AddRequest(std::unique_ptr<vynRequest> request)
{
    if (m_shutdown)
        return false;
    // Queued before the count rises, so that the woken worker finds it.
    m_requests.PushBack(std::move(request));
    m_requestCount.Post();
    return true;
}

std::unique_ptr<vynRequest> vynRequestThread::_GetRequest()
{
    if (m_shutdown || m_requestCount.Wait() != wxSEMA_NO_ERROR)
        return nullptr;

    std::unique_ptr<vynRequest> request = m_requests.PopFront();
    if (request && request->type == vynREQUEST_SHUTDOWN) {
        m_shutdown = true;
        return nullptr;
    }
    return request;
}
