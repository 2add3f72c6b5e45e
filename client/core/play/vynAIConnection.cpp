/*
 * Ties an AI player to its engine thread: requests go straight into the thread's queue and are
 * refused while there is no engine.
 */
#include "core/play/vynAIConnection.h"

#include "core/play/vynAIEngine.h"

wxIMPLEMENT_DYNAMIC_CLASS(vynAIConnection, vynConnection);

void vynAIConnection::Shutdown()
{
    if (m_engine)
        m_engine->Wait();
}

bool vynAIConnection::AddRequest(std::unique_ptr<vynRequest> request)
{
    return m_engine && m_engine->AddRequest(std::move(request));
}

void vynAIConnection::StartAIEngine(AIEngineLib* engineLib)
{
    if (m_engine && m_engine->IsRunning())
        return;

    CreateAIEngine(engineLib);
    // A thread that did not start would never take a request, so its object is dropped; AddRequest
    // then returns false and Shutdown has nothing to wait for.
    if (m_engine->Create() != wxTHREAD_NO_ERROR || m_engine->Run() != wxTHREAD_NO_ERROR)
        m_engine.reset();
}

void vynAIConnection::CreateAIEngine(AIEngineLib* engineLib)
{
    m_engine = std::make_shared<vynAIEngine>(GetPlayer(), engineLib);
}
