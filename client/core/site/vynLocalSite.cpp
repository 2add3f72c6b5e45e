/*
 * Runs practice games on this computer, with the user as Red and an engine from the default AI
 * plug-in as Black. A request creates the engine, opens a table with its window, replays the saved
 * game if a file was named, then initializes the engine with the result and seats it. A step that
 * fails ends the request, and a table opened before it stays open. The list of open tables is the
 * shared state that decides whether another game may start.
 */
#include "core/site/vynLocalSite.h"

#include "core/game/vynReferee.h"
#include "core/game/vynSavedTable.h"
#include "core/game/vynUtil.h"
#include "core/play/vynAIPlayer.h"
#include "core/play/vynAIPluginMgr.h"
#include "core/play/vynPluginCall.h"
#include "core/play/vynPracticeTable.h"
#include "core/play/vynPrompts.h"

#include <wx/log.h>
#include <wx/translation.h>
#include <wx/weakref.h>

namespace {

constexpr char PRACTICE_TABLE_ID[] = "PRACTICE";
// Serves as the initial, red and black time alike, so both sides start with equal clocks.
constexpr vynTimeInfo PRACTICE_TIME{.nGame = 1500, .nMove = 300, .nFree = 30};

/// Where an engine starts from. Both are empty for a new game.
struct StartingPoint
{
    // The position reached after the accepted moves, not the one they started from.
    std::string position;
    std::list<std::string> pastMoves;
};

/// Replays a saved game on the table. The engine must get the moves that the referee accepted, not
/// the file's, or the two would play different games.
bool ReplaySavedGame(const wxString& path, vynTable& table, StartingPoint& start)
{
    std::list<wxString> savedMoves;
    std::list<vynPieceInfo> unusedPieces;
    vynColor unusedNextColor = vynCOLOR_UNKNOWN;
    if (!vynSavedTable(path).LoadGameState(savedMoves, unusedPieces, unusedNextColor))
        return false;

    // The replay must come before the referee is queried, because the state and the history read
    // below are its outcome.
    table.OnPastMoves(savedMoves);

    vynGameState state;
    table.GetReferee()->GetGameState(state);
    start.position = vynUtil::vynGameStateToFEN(state);

    std::list<vynMove> accepted;
    table.GetReferee()->GetHistoryMoves(accepted);
    for (const vynMove& move : accepted)
        start.pastMoves.push_back(vynUtil::wx2std(move.ToString()));

    // A partial replay still counts as success, and the game goes on from the last accepted move.
    // With 40 saved moves and 25 accepted, the warning names move 26.
    if (accepted.size() < savedMoves.size()) {
        wxLogWarning(_("The moves in [%s] could not be replayed from move %d on."), path,
                     static_cast<int>(accepted.size()) + 1);
    }
    return true;
}

int InitGame(AIEngineLib& engine, const StartingPoint& start)
{
    // Stays an error unless the call into the plug-in gets as far as assigning its own result.
    int result = AI_RESULT_ERROR;
    vynCallPlugin("initGame", [&] { result = engine.initGame(start.position, start.pastMoves); });
    return result;
}

// Takes over the engine. The player gets it before joining, and is started only once it has the
// black seat; if joining fails, the player is deleted here and the table is left without an
// opponent.
void SeatEngine(std::unique_ptr<AIEngineLib> engine, const std::shared_ptr<vynPracticeTable>& table)
{
    auto newPlayer = std::make_unique<vynAIPlayer>(vynAIPluginMgr::GetDefaultPluginName(),
                                                   vynPLAYER_TYPE_AI, vynSCORE_DEFAULT);
    newPlayer->SetEngineLib(std::move(engine));
    if (newPlayer->JoinTableAs(table, vynCOLOR_BLACK) != vynRC_OK)
        return;

    // A table owns the AI player that has joined it.
    newPlayer.release()->Start();
    table->OnAIReady();
}

} // namespace

vynLocalSite::vynLocalSite(const vynServerAddress& address, const vynSiteContext& context)
    : vynSite(vynSITE_TYPE_LOCAL, address, context)
{}

wxString vynLocalSite::GetName() const
{
    return _("My Computer");
}

vynLocalPlayer* vynLocalSite::CreateLocalPlayer(const wxString& userName)
{
    return _CreateLocalPlayerWith(&vynPlayerMgr::CreateLocalPlayer, userName);
}

unsigned int vynLocalSite::GetCurrentActionFlags() const
{
    // Matches the check in OnLocalRequest_PRACTICE: an open table withdraws both actions until it
    // is closed.
    return GetTables().empty() ? vynSITE_ACTION_PRACTICE | vynSITE_ACTION_OPEN : 0;
}

unsigned int vynLocalSite::GetBoardFeatureFlags() const
{
    return vynBOARD_FEATURE_ALL & ~(vynBOARD_FEATURE_RESET | vynBOARD_FEATURE_LEAVE_SEAT);
}

void vynLocalSite::OnLocalRequest_PRACTICE(const wxString& savedFile)
{
    // A second table would share the first engine's state, or unload its library under it.
    if (GetLocalPlayer() == nullptr || !GetTables().empty())
        return;

    // The site may be gone by the time the engine call returns. The reference is null then, and
    // the error is not shown, since that would need the site's context.
    const wxWeakRef<vynSite> self(this);
    auto engine = vynAIPluginMgr::GetInstance()->CreateDefaultAIEngineLib(GetContext().prompts);
    if (!engine) {
        if (self)
            _ShowPracticeError(_("No AI Plugin found."));
        return;
    }

    // Opened only once there is an engine, so a missing plug-in leaves no empty window behind.
    const auto table = _OpenPracticeTable();
    const bool isResumed = !savedFile.empty();
    StartingPoint start;
    if (isResumed && !ReplaySavedGame(savedFile, *table, start)) {
        wxLogWarning("%s: Fail to load game from [%s].", __func__, savedFile);
        return;
    }

    const int result = InitGame(*engine, start);
    if (result == AI_RESULT_OK) {
        SeatEngine(std::move(engine), table);
        return;
    }

    // The engine is released before the message appears, so it is not kept while the user reads.
    engine.reset();
    _ShowPracticeError(result == AI_RESULT_NOT_SUPPORTED && isResumed
                           ? "The AI Plugin does not support the 'resume game' feature."
                           : "The AI Plugin could not initialize the game.");
}

std::shared_ptr<vynPracticeTable> vynLocalSite::_OpenPracticeTable()
{
    vynNetworkTableInfo tableInfo(PRACTICE_TABLE_ID);
    tableInfo.gameType = vynGAME_TYPE_PRACTICE;
    tableInfo.initialTime = tableInfo.blackTime = tableInfo.redTime = PRACTICE_TIME;

    std::shared_ptr<vynIReferee> referee = std::make_shared<vynReferee>();
    const auto table = CreateNewTableWithGUI(tableInfo, referee);
    GetLocalPlayer()->JoinTableAs(table, vynCOLOR_RED);
    // The cast relies on the practice game type set above, which must make the table manager
    // create a vynPracticeTable.
    return std::static_pointer_cast<vynPracticeTable>(table);
}

void vynLocalSite::_ShowPracticeError(const wxString& text) const
{
    GetContext().prompts.ShowMessage(text, _("Create Practice Table"), vynPrompts::Icon::Error);
}
