#pragma once

#include "corvane/AIEngineImpl.h"
#include "corvane/Engine.h"
#include "corvane/PositionStruct.h"

#include <gtest/gtest.h>

#include <sstream>

namespace Corvane {

inline constexpr const char* START =
    "rheakaehr/9/1c5c1/p1p1p1p1p/9/9/P1P1P1P1P/1C5C1/9/RHEAKAEHR w";

inline Move M(const std::string& text)
{
    return _vyn2corvane(text);
}

/// Plays moves separated by blanks.
inline void PlayLine(PositionStruct& position, const std::string& line)
{
    std::istringstream words(line);
    for (std::string word; words >> word;) {
        ASSERT_TRUE(position.LegalMove(M(word)) && position.MakeMove(M(word))) << word;
    }
}

inline PositionStruct PositionFrom(std::string_view text, const std::string& line = "")
{
    [[maybe_unused]] static const bool hasKeys = (InitZobrist(), true);
    StartingArray pieces;
    char side = 0;
    EXPECT_TRUE(AIEngineImpl::_convertFENtoBoard(text, pieces, side)) << text;
    PositionStruct position;
    position.Startup(pieces, side == 'b' ? BLACK : RED);
    PlayLine(position, line);
    return position;
}

} // namespace Corvane
