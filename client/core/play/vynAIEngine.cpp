/*
 * Works through a queue of requests on the engine's own thread. A move request first tells the
 * engine the other side's move, then asks for the engine's own and posts it to the player. Plug-in
 * calls go through vynCallPlugin, so an exception in the engine leads to an empty answer and not
 * to the end of the thread.
 */
#include "core/play/vynAIEngine.h"

#include "AIEngineLib.h"
#include "core/game/vynUtil.h"
#include "core/play/vynPluginCall.h"
#include "core/play/vynResponse.h"

vynAIEngine::vynAIEngine(wxEvtHandler* player, AIEngineLib* engineLib)
    : m_player(player),
      m_engineLib(engineLib)
{}

wxThread::ExitCode vynAIEngine::Entry()
{
    // A null request ends the loop and so the thread, which is what vynAIConnection::Shutdown
    // waits for.
    while (std::unique_ptr<vynRequest> request = _GetRequest())
        HandleRequest(std::move(request));
    return nullptr;
}

void vynAIEngine::HandleRequest(std::unique_ptr<vynRequest> request)
{
    if (request->type == vynREQUEST_MOVE)
        _HandleRequest_MOVE(*request);
    else if (request->type == vynREQUEST_AI_LEVEL)
        _HandleRequest_AI_LEVEL(*request);
}

bool vynAIEngine::OnOpponentMove(const wxString& move)
{
    return m_engineLib == nullptr ||
           vynCallPlugin("onHumanMove", [&] { m_engineLib->onHumanMove(vynUtil::wx2std(move)); });
}

wxString vynAIEngine::GenerateNextMove()
{
    std::string move;
    if (m_engineLib != nullptr)
        vynCallPlugin("generateMove", [&] { move = m_engineLib->generateMove(); });
    return vynUtil::std2wx(move);
}

void vynAIEngine::_HandleRequest_MOVE(const vynRequest& request)
{
    bool engineFollows = true;
    if (const wxString move = request.GetParameter("move"); !move.empty()) {
        engineFollows = OnOpponentMove(move);
        const vynGameStatus status = vynUtil::StringToGameStatus(request.GetParameter("status"));
        // Looked at only when a move came with the request; one with an empty "move" is always
        // answered.
        if (vynIsGameOver(status) || request.GetParameter("reply") == "0")
            return;
    }

    // An engine that failed on the move is not asked for one. The empty text is still posted,
    // because the player's side expects an answer.
    const wxString reply = engineFollows ? GenerateNextMove() : wxString();
    vynResponseEvent::Post(m_player, std::make_unique<vynResponse>(request.type, vynRC_OK, reply));
}

void vynAIEngine::_HandleRequest_AI_LEVEL(const vynRequest& request)
{
    const int level = vynUtil::StringToInt(request.GetParameter("ai_level"));
    if (m_engineLib != nullptr)
        vynCallPlugin("setDifficultyLevel", [&] { m_engineLib->setDifficultyLevel(level); });
}
