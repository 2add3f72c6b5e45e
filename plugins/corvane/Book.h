#pragma once

#include "corvane/PositionStruct.h"

#include <iosfwd>
#include <span>
#include <string>
#include <vector>

namespace Corvane {

/// One move of one position. A book file is these fields, little-endian, sorted by lock.
struct BookRecord
{
    std::uint32_t lock = 0; ///< The position's lock 1.
    Move move = NO_MOVE;
    std::uint16_t weight = 0; ///< The move's share in the random choice.
};

constexpr bool CompareBook(const BookRecord& left, const BookRecord& right)
{
    return left.lock < right.lock;
}

/// The records must be sorted.
void WriteBook(std::ostream& file, std::span<const BookRecord> records);

/// The opening book in memory. Part of the SearchTables.
class Book
{
public:
    static constexpr std::size_t MAX_RECORDS = 16384;

    /// A file that cannot be read leaves the book as it is.
    void LoadBook(const std::string& path);

    /// A pseudo-legal move drawn by weight, or NO_MOVE. A position that the book lacks is looked up
    /// as its mirror image.
    Move SearchBook(const PositionStruct& position) const;

private:
    std::span<const BookRecord> _RecordsOf(const PositionStruct& position) const;

    std::vector<BookRecord> m_records;
};

} // namespace Corvane
