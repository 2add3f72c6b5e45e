/*
 * Connects a plug-in's engine object with a table. Start installs a connection whose thread calls
 * the engine object, so the object has to be set before. The thread's answers arrive as response
 * events, and their text goes to the front table as the new move.
 */
#include "core/play/vynAIPlayer.h"

#include "core/game/vynUtil.h"
#include "core/play/vynAIConnection.h"
#include "core/play/vynPluginCall.h"
#include "core/play/vynResponse.h"
#include "core/play/vynTable.h"

#include <wx/log.h>

wxIMPLEMENT_DYNAMIC_CLASS(vynAIPlayer, vynPlayer);

wxBEGIN_EVENT_TABLE(vynAIPlayer, vynPlayer)
    EVT_CONNECTION_RESPONSE(wxID_ANY, vynAIPlayer::OnConnectionResponse)
wxEND_EVENT_TABLE()

vynAIPlayer::vynAIPlayer(const wxString& id, vynPlayerType type, int score)
    : vynPlayer(id, type, score)
{}

vynAIPlayer::~vynAIPlayer()
{
    // Must happen here: the base class, which holds the connection, is destroyed only after
    // m_engineLib, and the thread would go on using a deleted engine object.
    ResetConnection();
}

void vynAIPlayer::SetEngineLib(std::unique_ptr<AIEngineLib> engineLib)
{
    m_engineLib = std::move(engineLib);
}

wxString vynAIPlayer::GetInfo() const
{
    std::string info;
    if (m_engineLib)
        vynCallPlugin("getInfo", [&] { info = m_engineLib->getInfo(); });
    return vynUtil::std2wx(info);
}

void vynAIPlayer::Start()
{
    auto connection = std::make_unique<vynAIConnection>(this);
    // Taken before the move empties the pointer. It is valid only if SetConnection accepts, since
    // a refused connection is deleted.
    vynAIConnection& engineConnection = *connection;
    if (SetConnection(std::move(connection)))
        engineConnection.StartAIEngine(m_engineLib.get());
}

void vynAIPlayer::OnConnectionResponse(vynResponseEvent& event)
{
    const vynResponse& response = event.GetResponse();
    if (response.type != vynREQUEST_MOVE) {
        wxLogWarning("%s: Failed to handle Request [%s]. Error = [%s].", __func__,
                     vynUtil::RequestTypeToString(response.type), response.content);
    } else if (const auto table = GetFrontTable()) {
        table->OnNewMove(response.content);
    }
}
