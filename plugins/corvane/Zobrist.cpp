/*
 * Fills the table of hash keys with the same pseudo-random numbers on every run. InitZobrist draws
 * them from one KeyStream, the side's entry first, so the order of drawing decides which key gets
 * which number.
 */
#include "corvane/Zobrist.h"

#include <climits>
#include <numeric>
#include <utility>

namespace Corvane {
namespace {

/// The RC4 stream of an empty key. It serves as a portable source of fixed random bits.
class KeyStream
{
public:
    KeyStream()
    {
        std::iota(m_state.begin(), m_state.end(), 0);
        std::uint8_t other = 0;
        for (std::uint8_t& cell : m_state) {
            other += cell;
            std::swap(cell, m_state[other]);
        }
    }

    // Braces fix the order of the three calls from left to right, as parentheses would not.
    ZobristStruct NextEntry() { return {_NextWord(), _NextWord(), _NextWord()}; }

private:
    std::uint8_t _NextByte()
    {
        m_j += m_state[++m_i];
        std::swap(m_state[m_i], m_state[m_j]);
        // The sum is an int, so the cast wraps it into the table: 200 + 100 gives cell 44.
        return m_state[static_cast<std::uint8_t>(m_state[m_i] + m_state[m_j])];
    }

    std::uint32_t _NextWord()
    {
        std::uint32_t word = 0;
        // The first byte drawn becomes the lowest, whatever the machine's byte order.
        for (std::size_t byte = 0; byte < sizeof word; ++byte)
            word |= std::uint32_t{_NextByte()} << (CHAR_BIT * byte);
        return word;
    }

    std::array<std::uint8_t, UINT8_MAX + 1> m_state{};
    std::uint8_t m_i = 0;
    std::uint8_t m_j = 0;
};

} // namespace

ZobristTable Zobrist;

void InitZobrist()
{
    KeyStream stream;
    Zobrist.side = stream.NextEntry();
    for (auto& squares : Zobrist.pieces) {
        for (ZobristStruct& entry : squares)
            entry = stream.NextEntry();
    }
}

} // namespace Corvane
