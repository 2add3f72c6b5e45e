#pragma once

#include <string_view>

namespace kobal {

/// How an engine searches. The plug-in changes nothing but the depth.
struct Settings
{
    enum class Variant
    {
        AlphaBeta,
        NegaScout
    };

    static constexpr int VERIFIED_REDUCTION = 3;
    static constexpr int UNVERIFIED_REDUCTION = 2;

    /// Takes over the value of an option; one that is not about the search changes nothing.
    void apply(std::string_view name, std::string_view value);

    int depth = 2; ///< In plies.
    int nullMoveReduction = VERIFIED_REDUCTION;
    bool useBook = false;
    bool post = false; ///< A line on standard output after each depth.
    bool quiescence = false;
    bool nullMoveInQuiescence = false;
    bool tableInQuiescence = true;
    Variant variant = Variant::AlphaBeta;
    bool mtd = false;
    bool iterative = false;
    bool nullMove = true;
    bool verifyNullMove = true;
    bool adjustBounds = false; ///< Bounds from the table narrow a node's window.
    bool useTable = true;

    bool operator==(const Settings&) const = default;
};

} // namespace kobal
