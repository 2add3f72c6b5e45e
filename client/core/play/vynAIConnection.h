#pragma once

#include "core/play/vynConnection.h"

class AIEngineLib;
class vynAIEngine;

/// An AI player's connection: it owns the engine thread and queues the requests for it.
class vynAIConnection : public vynConnection
{
public:
    explicit vynAIConnection(wxEvtHandler* player = nullptr) : vynConnection(player) {}

    void Start() override {}
    void Shutdown() override;
    bool AddRequest(std::unique_ptr<vynRequest> request) override;
    bool IsConnected() const override { return true; }

    /// Starts the engine thread unless it runs already. The engine object must outlive the thread.
    virtual void StartAIEngine(AIEngineLib* engineLib);
    virtual void CreateAIEngine(AIEngineLib* engineLib);

private:
    std::shared_ptr<vynAIEngine> m_engine;

    wxDECLARE_DYNAMIC_CLASS(vynAIConnection);
};
