#pragma once

#include "AIEngineLib.h"
#include "core/play/vynPlayer.h"

class vynResponseEvent;

/// The computer opponent of a practice table, which owns it. It owns a plug-in's engine object,
/// lets an engine thread call it, and hands the moves that come back to its table.
class vynAIPlayer : public vynPlayer
{
public:
    explicit vynAIPlayer(const wxString& id = {}, vynPlayerType type = vynPLAYER_TYPE_AI,
                         int score = vynSCORE_DEFAULT);

    /// Waits for a search that is under way; its answer is discarded.
    ~vynAIPlayer() override;

    /// Both only before Start: afterwards the engine object is the engine thread's alone.
    void SetEngineLib(std::unique_ptr<AIEngineLib> engineLib);
    wxString GetInfo() const;

    /// Starts the engine thread.
    void Start() override;

    void OnConnectionResponse(vynResponseEvent& event);

private:
    std::unique_ptr<AIEngineLib> m_engineLib;

    wxDECLARE_DYNAMIC_CLASS(vynAIPlayer);
    wxDECLARE_EVENT_TABLE();
};
