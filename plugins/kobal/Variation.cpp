/*
 * Writes a line of play for the search's output. Two moves, the second answered from the table,
 * give both texts and then "{HT}"; a plain ending adds nothing after the last blank.
 */
#include "Variation.h"

namespace kobal {

namespace {

const char* markerOf(PVEntry::Flag flag)
{
    switch (flag) {
    case PVEntry::Flag::Plain:
        break;
    case PVEntry::Flag::FromTable:
        return "{HT}";
    case PVEntry::Flag::NullMoveCut:
        return "{NM}";
    case PVEntry::Flag::NoReply:
        return "(MATE}";
    case PVEntry::Flag::KingLeftAttacked:
        return "{MC}";
    }
    return "";
}

} // namespace

std::string variationText(const Variation& line)
{
    std::string text;
    for (const PVEntry& entry : line)
        text += entry.move.getText() + ' ';
    if (!line.empty())
        text += markerOf(line.back().flag);
    return text;
}

} // namespace kobal
