#pragma once

#include "core/play/vynRequestThread.h"

class AIEngineLib;

/// The thread on which an engine thinks. It takes its AI player's requests one at a time, calls the
/// plug-in's engine object, and posts each move back to the player. The player's connection owns
/// it; the player and the engine object outlive it.
///
/// A vynREQUEST_MOVE passes on its "move", if there is one, and is answered with the engine's move
/// unless its "status" says that the game is over or its "reply" is "0".
class vynAIEngine : public vynRequestThread
{
public:
    vynAIEngine(wxEvtHandler* player, AIEngineLib* engineLib);

protected:
    ExitCode Entry() override;

    virtual void HandleRequest(std::unique_ptr<vynRequest> request);

    /// False when the engine failed, so that its position can no longer be trusted.
    virtual bool OnOpponentMove(const wxString& move);

    /// The empty text when the engine has no move.
    virtual wxString GenerateNextMove();

private:
    void _HandleRequest_MOVE(const vynRequest& request);
    void _HandleRequest_AI_LEVEL(const vynRequest& request);

    wxEvtHandler* m_player;
    AIEngineLib* m_engineLib;
};
