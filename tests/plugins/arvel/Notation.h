// Boards and moves for Arvel's tests. A move is written like "h2e2": files "a" to "i" from the
// left, rows from 0 on Red's side.
#pragma once

#include "arvel/Move.h"
#include "arvel/XQ.h"

#include <gtest/gtest.h>

#include <string>

namespace arvel::test {

inline constexpr char START[] = "rnbakabnr/9/1c5c1/p1p1p1p1p/9/9/P1P1P1P1P/1C5C1/9/RNBAKABNR r";

inline XQ board(const std::string& fen)
{
    XQ xq;
    EXPECT_TRUE(xq.set_fen(fen)) << fen;
    return xq;
}

inline Move parse(const std::string& text)
{
    return create_move(square_at(text[0] - 'a', text[1] - '0'),
                       square_at(text[2] - 'a', text[3] - '0'));
}

inline std::string format(Move move)
{
    std::string text;
    for (const Square square : {move_source(move), move_destination(move)}) {
        text += static_cast<char>('a' + g_xs[square]);
        text += static_cast<char>('0' + g_ys[square]);
    }
    return text;
}

/// The moves in their order, with blanks between them.
template <class Moves>
std::string format_all(const Moves& moves)
{
    std::string text;
    for (const Move move : moves)
        text += (text.empty() ? "" : " ") + format(move);
    return text;
}

} // namespace arvel::test
