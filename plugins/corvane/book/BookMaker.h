#pragma once

#include "corvane/Book.h"

namespace Corvane {

/// Turns a list of opening lines, in the form that openings.txt explains, into sorted records. A
/// move's weight is the number of times that the list plays it.
///
/// Throws std::runtime_error, naming the line, for a move that is illegal or ambiguous.
std::vector<BookRecord> MakeBook(std::istream& openings);

} // namespace Corvane
