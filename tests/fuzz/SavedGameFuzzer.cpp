// The file of a saved game, through its replay on a referee to the position that an engine gets.

#include "core/game/vynReferee.h"
#include "core/game/vynSavedTable.h"
#include "core/game/vynUtil.h"
#include "support/ScratchFolder.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const support::ScratchFolder s_folder;
    const wxString path = s_folder.Write("game.xml", std::string(data, data + size));

    std::list<wxString> moveTexts;
    std::list<vynPieceInfo> pieces;
    vynColor nextColor = vynCOLOR_UNKNOWN;
    if (!vynSavedTable(path).LoadGameState(moveTexts, pieces, nextColor))
        return 0;

    vynReferee referee;
    for (const wxString& text : moveTexts) {
        vynMove move = referee.StringToMove(text);
        vynGameStatus status = vynGAME_STATUS_UNKNOWN;
        if (!referee.ValidateMove(move, status))
            break;
    }

    vynGameState state;
    referee.GetGameState(state);
    const std::string position = vynUtil::vynGameStateToFEN(state);
    // The engines rely on both kings being there.
    if (position.find('K') == std::string::npos || position.find('k') == std::string::npos)
        std::abort();
    return 0;
}
