/*
 * Reads and writes the opening book and draws a move from it. LoadBook fills a vector that must
 * already be sorted by lock, because SearchBook finds a position's records by binary search. The
 * records found are filtered by pseudo-legality and one is drawn in proportion to its weight.
 */
#include "corvane/Book.h"

#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <fstream>

namespace Corvane {
namespace {

template <class Number>
void ReadLittleEndian(std::istream& file, Number& number)
{
    // Building the number byte by byte makes the result independent of the machine's byte order:
    // the bytes 34 12 give 0x1234.
    number = 0;
    for (std::size_t byte = 0; byte < sizeof number; ++byte)
        number |= Number{static_cast<std::uint8_t>(file.get())} << (CHAR_BIT * byte);
}

template <class Number>
void WriteLittleEndian(std::ostream& file, Number number)
{
    for (std::size_t byte = 0; byte < sizeof number; ++byte)
        file.put(static_cast<char>(number >> (CHAR_BIT * byte)));
}

bool ReadRecord(std::istream& file, BookRecord& record)
{
    ReadLittleEndian(file, record.lock);
    ReadLittleEndian(file, record.move);
    ReadLittleEndian(file, record.weight);
    // Reading past the end clears good(), so a truncated last record is dropped, while a complete
    // one at the very end still counts.
    return file.good();
}

Move DrawByWeight(std::span<const BookRecord> candidates)
{
    int total = 0;
    for (const BookRecord& candidate : candidates)
        total += candidate.weight;
    // Also covers an empty list, and keeps the remainder below from dividing by zero.
    if (total == 0)
        return NO_MOVE;

    // With weights 3 and 1 the draw is 0 to 3: 0, 1 and 2 stay on the first record, 3 becomes 0
    // and takes the second.
    auto chosen = candidates.begin();
    for (int rest = std::rand() % total; rest >= chosen->weight; ++chosen)
        rest -= chosen->weight;
    return chosen->move;
}

} // namespace

void WriteBook(std::ostream& file, std::span<const BookRecord> records)
{
    for (const BookRecord& record : records) {
        WriteLittleEndian(file, record.lock);
        WriteLittleEndian(file, record.move);
        WriteLittleEndian(file, record.weight);
    }
}

void Book::LoadBook(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    std::vector<BookRecord> records;
    for (BookRecord record; records.size() < MAX_RECORDS && ReadRecord(file, record);)
        records.push_back(record);
    // Reaching the end of the file is the normal way out and is not bad(), so only a failed
    // opening or a read error keeps the old book.
    if (!file.is_open() || file.bad())
        return;

    m_records = std::move(records);
    std::printf("%s: Success opening book Size = [%d (of %zu)].\n", __func__,
                static_cast<int>(m_records.size()), sizeof(BookRecord));
}

Move Book::SearchBook(const PositionStruct& position) const
{
    std::span<const BookRecord> records = _RecordsOf(position);
    const bool isMirrored = records.empty();
    if (isMirrored) {
        PositionStruct mirror;
        position.Mirror(mirror);
        records = _RecordsOf(mirror);
    }

    std::array<BookRecord, MoveList::CAPACITY> candidates;
    std::size_t count = 0;
    for (BookRecord record : records) {
        if (isMirrored)
            record.move = MirroredMove(record.move);
        // The lock is only part of the key, so another position may share it; its moves are
        // dropped here unless they fit this board.
        if (count < candidates.size() && position.LegalMove(record.move))
            candidates[count++] = record;
    }
    return DrawByWeight({candidates.data(), count});
}

std::span<const BookRecord> Book::_RecordsOf(const PositionStruct& position) const
{
    const auto found = std::equal_range(m_records.begin(), m_records.end(),
                                        BookRecord{position.Key().lock1}, CompareBook);
    return {found.first, found.second};
}

} // namespace Corvane
