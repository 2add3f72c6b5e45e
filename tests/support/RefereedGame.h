#pragma once

#include "AIEngineLib.h"
#include "core/game/vynReferee.h"
#include "core/game/vynUtil.h"

#include <gtest/gtest.h>

#include <list>
#include <string>
#include <vector>

namespace support {

/// A game kept by the program's referee, against which an engine's answers are judged.
class RefereedGame
{
public:
    explicit RefereedGame(const std::vector<std::string>& moves = {})
    {
        for (const std::string& move : moves)
            EXPECT_TRUE(Play(move));
    }

    /// An illegal move changes nothing.
    testing::AssertionResult Play(const std::string& text)
    {
        vynMove move = m_referee.StringToMove(vynUtil::std2wx(text));
        vynGameStatus status = vynGAME_STATUS_UNKNOWN;
        if (!m_referee.ValidateMove(move, status) || vynUtil::wx2std(move.ToString()) != text)
            return testing::AssertionFailure() << '"' << text << "\" is illegal in " << Position()
                                               << " after " << testing::PrintToString(m_moves);
        m_moves.push_back(text);
        return testing::AssertionSuccess();
    }

    std::vector<std::string> LegalMoves() const
    {
        std::vector<vynMove> moves;
        m_referee.GetAvailableNextMoves(moves);
        std::vector<std::string> texts;
        texts.reserve(moves.size());
        for (const vynMove& move : moves)
            texts.push_back(vynUtil::wx2std(move.ToString()));
        return texts;
    }

    bool IsOver() const { return LegalMoves().empty(); }

    std::string Position() const
    {
        vynGameState state;
        m_referee.GetGameState(state);
        return vynUtil::vynGameStateToFEN(state);
    }

    /// Hands the game to an engine as the program does: as a new one if nothing has been played.
    void HandTo(AIEngineLib& engine) const
    {
        EXPECT_EQ(engine.initGame(m_moves.empty() ? "" : Position(), m_moves), AI_RESULT_OK);
    }

private:
    vynReferee m_referee;
    std::list<std::string> m_moves;
};

} // namespace support
