#pragma once

#include "corvane/Geometry.h"

namespace Corvane {

/// The moves of one position, kept on the stack of the node that searches them.
class MoveList
{
public:
    static constexpr int CAPACITY = 128;

    /// Only a position with more pieces than a set has can fill the list; the rest is left out.
    void Add(Move move)
    {
        if (m_size < CAPACITY)
            m_moves[m_size++] = move;
    }

    void Clear() { m_size = 0; }
    int Size() const { return m_size; }
    Move operator[](int index) const { return m_moves[index]; }
    const Move* begin() const { return m_moves.data(); }
    const Move* end() const { return m_moves.data() + m_size; }

    /// Equal moves keep their order. An insertion sort is the quickest on lists this short.
    template <class Compare>
    void Sort(Compare comesBefore)
    {
        for (int next = 1; next < m_size; ++next) {
            const Move move = m_moves[next];
            int place = next;
            for (; place > 0 && comesBefore(move, m_moves[place - 1]); --place)
                m_moves[place] = m_moves[place - 1];
            m_moves[place] = move;
        }
    }

private:
    std::array<Move, CAPACITY> m_moves;
    int m_size = 0;
};

} // namespace Corvane
