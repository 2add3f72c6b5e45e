/*
 * Turns an option's name and text into a change of the search settings. A name that needs a
 * number, a choice or several fields has its own branch; the plain switches share one table of
 * member pointers, where every value but "on" means off.
 */
#include "Settings.h"

#include "Options.h"

#include <algorithm>
#include <array>
#include <charconv>

namespace kobal {

namespace {

struct Switch
{
    std::string_view name;
    bool Settings::*flag;
};

constexpr auto SWITCHES = std::to_array<Switch>({
    {"quiescence", &Settings::quiescence},
    {option::USE_OPENING_BOOK, &Settings::useBook},
    {"nullmove", &Settings::nullMove},
    {"hash", &Settings::useTable},
    {"hashadjust", &Settings::adjustBounds},
    {option::ITERATIVE, &Settings::iterative},
    {option::POST, &Settings::post},
    {"qnull", &Settings::nullMoveInQuiescence},
    {"qhash", &Settings::tableInQuiescence},
});

/// 0 when there is none.
int leadingNumber(std::string_view text)
{
    // Text after the digits is ignored, so "6x" gives 6. On failure, overflow included, from_chars
    // leaves this 0 in place.
    int number = 0;
    std::from_chars(text.data(), text.data() + text.size(), number);
    return number;
}

} // namespace

void Settings::apply(std::string_view name, std::string_view value)
{
    const bool on = value == "on";
    if (name == option::SEARCH_PLY) {
        depth = leadingNumber(value);
    } else if (name == "search") {
        if (value == "mtd" || value == "alphabeta" || value == "negascout") {
            // "mtd" repeats alpha-beta searches, so it selects that variant too; another value
            // keeps the previous choice.
            mtd = value == "mtd";
            variant = value == "negascout" ? Variant::NegaScout : Variant::AlphaBeta;
        }
    } else if (name == "verifynull") {
        verifyNullMove = on;
        // Verification needs the null move, so "on" enables both, while "off" leaves nullMove
        // alone.
        nullMove = nullMove || on;
        nullMoveReduction = on ? VERIFIED_REDUCTION : UNVERIFIED_REDUCTION;
    } else if (const auto* found = std::ranges::find(SWITCHES, name, &Switch::name);
               found != SWITCHES.end()) {
        this->*found->flag = on;
    }
}

} // namespace kobal
