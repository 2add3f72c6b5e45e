/*
 * Generates pseudo-legal moves through one walker that visits the side's pieces kind by kind and
 * hands each move to a callback. The selection, a template parameter, fixes at compile time which
 * moves count and in what order a slider's come. The callback decides what becomes of a move:
 * scored by history, scored as a capture, or stored bare. The root variant then plays the bare
 * moves on its own copy of the board to drop the illegal ones.
 */
#include "MoveGeneration.h"

#include "MoveTables.h"

namespace arvel {

namespace {

// clang-format off
constexpr std::uint32_t CAPTURE_SCORES_BY_KIND[KIND_COUNT][KIND_COUNT] = {
    // attacker:
    // king  advisor elephant chariot  horse  cannon   pawn       victim:
    { 72008,  79680,  79688,  78408,  79304,  79240,  79848},  // king
    {   336,   8008,   8016,   6736,   7632,   7568,   8176},  // advisor
    {   328,   8000,   8008,   6728,   7624,   7560,   8168},  // elephant
    {  8008,  15680,  15688,  14408,  15304,  15240,  15848},  // chariot
    {   712,   8384,   8392,   7112,   8008,   7944,   8552},  // horse
    {   776,   8448,   8456,   7176,   8072,   8008,   8616},  // cannon
    {   168,   7840,   7848,   6568,   7464,   7400,   8008},  // pawn
};
// clang-format on

/// [victim][attacker], ready to be joined with a move.
constexpr auto g_capture_scores = [] {
    // Pairs of one colour and the row for EMPTY_INDEX stay zero. The largest score, 79848, fits
    // the 18 bits that a 32-bit word has above the 14 of the move.
    std::array<std::array<Move, PIECE_COUNT>, EMPTY_INDEX + 1> table{};
    for (PieceIndex victim = 0; victim < PIECE_COUNT; ++victim)
        for (PieceIndex attacker = 0; attacker < PIECE_COUNT; ++attacker)
            if (g_piece_colors[victim] != g_piece_colors[attacker])
                table[victim][attacker] =
                    score_bits(CAPTURE_SCORES_BY_KIND[piece_kind(victim)][piece_kind(attacker)]);
    return table;
}();

enum class Selection
{
    AllByDirection,   ///< A slider's capture and its walk, one direction after the other.
    AllCapturesFirst, ///< A slider's four captures, then its four walks.
    CapturesOnly
};

/// One direction of a chariot or cannon.
struct Ray
{
    const SquareTable<std::uint8_t>& next;
    Square blocker; ///< The nearest occupied square.
    Square target;  ///< Where the piece would capture.
};

/// Walks the moves of the side to move and hands each to a function.
template <Selection Wanted, class Emit>
class MoveWalker
{
public:
    MoveWalker(const XQ& xq, Emit emit) : m_xq(xq), m_player(xq.player()), m_emit(emit) {}

    void walk_all()
    {
        _walk<King>();
        _walk<Pawn>();
        _walk<Advisor>();
        _walk<Bishop>();
        _walk<Rook>();
        _walk<Knight>();
        _walk<Cannon>();
    }

private:
    template <Kind Moving>
    void _walk()
    {
        for (const Square source : m_xq.pieces(m_player, Moving)) {
            // A slot can lack a square while later ones still hold pieces, so the walk goes on.
            if (source == NO_SQUARE)
                continue;
            if constexpr (Moving == King || Moving == Pawn)
                _step(source, m_player == Red ? g_red_king_pawn_moves : g_black_king_pawn_moves);
            else if constexpr (Moving == Advisor)
                _step(source, g_advisor_bishop_moves);
            else if constexpr (Moving == Bishop)
                _bishop(source);
            else if constexpr (Moving == Knight)
                _knight(source);
            else
                _slide<Moving == Cannon>(source);
        }
    }

    void _step(Square source, const StepTable& steps)
    {
        for (const Square destination : steps[source])
            if (_is_wanted(destination))
                m_emit(create_move(source, destination));
    }

    void _bishop(Square source)
    {
        for (const Square destination : g_advisor_bishop_moves[source])
            if (_is_wanted(destination) &&
                m_xq.coordinate_is_empty(bishop_eye(source, destination)))
                m_emit(create_move(source, destination));
    }

    void _knight(Square source)
    {
        for (const KnightStep step : g_kinght_moves[source])
            if (_is_wanted(step.destination) && m_xq.coordinate_is_empty(step.leg))
                m_emit(create_move(source, step.destination));
    }

    template <bool Jumps>
    void _slide(Square source)
    {
        // A chariot captures the nearest piece, a cannon the one behind it, yet both walk only as
        // far as the nearest. With enemies three and five squares away, either may walk one or two
        // squares; the chariot may take at three, the cannon at five.
        const auto make_ray = [](const auto& next, Square first, Square second) {
            return Ray{next, first, Jumps ? second : first};
        };
        const std::array rays{
            make_ray(g_coordinate_lefts, m_xq.nonempty_left_1(source),
                     m_xq.nonempty_left_2(source)),
            make_ray(g_coordinate_rights, m_xq.nonempty_right_1(source),
                     m_xq.nonempty_right_2(source)),
            make_ray(g_coordinate_downs, m_xq.nonempty_down_1(source),
                     m_xq.nonempty_down_2(source)),
            make_ray(g_coordinate_ups, m_xq.nonempty_up_1(source), m_xq.nonempty_up_2(source))};

        for (const Ray& ray : rays) {
            if (_holds_enemy(ray.target))
                m_emit(create_move(source, ray.target));
            if constexpr (Wanted == Selection::AllByDirection)
                _walk_empty_squares(source, ray);
        }
        if constexpr (Wanted == Selection::AllCapturesFirst)
            for (const Ray& ray : rays)
                _walk_empty_squares(source, ray);
    }

    void _walk_empty_squares(Square source, const Ray& ray)
    {
        // Ends only on meeting the blocker, so where nothing stands in the way, the step table
        // must run into the very value that the blocker holds.
        for (Square square = ray.next[source]; square != ray.blocker; square = ray.next[square])
            m_emit(create_move(source, square));
    }

    bool _holds_enemy(Square square) const
    {
        // The opponent's colour is the lowest bit flipped, Red 0 to Black 1 and back, so
        // EmptyColor 2 and InvalidColor 3 never match, and a ray without a target yields no
        // capture.
        return m_xq.coordinate_color(square) == opponent(m_player);
    }

    bool _is_wanted(Square destination) const
    {
        // The second test also admits empty squares, and would admit NO_SQUARE; the step tables
        // hold real squares only.
        return Wanted == Selection::CapturesOnly ? _holds_enemy(destination)
                                                 : m_xq.coordinate_color(destination) != m_player;
    }

    const XQ& m_xq;
    const Color m_player;
    Emit m_emit;
};

template <Selection Wanted, class Emit>
void for_each_move(const XQ& xq, Emit emit)
{
    MoveWalker<Wanted, Emit>(xq, emit).walk_all();
}

} // namespace

void generate_moves(const XQ& xq, MoveList& list, const History& history)
{
    list.clear();
    // Counters stay below 2^17, so shifted by 14 bits they fit the word. Move 2561 with a counter
    // of 16 becomes 16 * 16384 + 2561 = 264705.
    for_each_move<Selection::AllByDirection>(
        xq, [&](Move move) { list.push(move | score_bits(history.counter(move))); });
}

void generate_capture_moves(const XQ& xq, MoveList& list, const History& /*history*/)
{
    list.clear();
    for_each_move<Selection::CapturesOnly>(xq, [&](Move move) {
        // The walker emits only captures here, so the destination holds an enemy and the score is
        // not zero. A pawn taking a chariot scores 15848, a chariot taking a pawn 6568.
        const PieceIndex victim = xq.coordinate(move_destination(move));
        list.push(move | g_capture_scores[victim][xq.coordinate(move_source(move))]);
    });
}

std::vector<Move> generate_moves(const XQ& xq)
{
    std::vector<Move> moves;
    for_each_move<Selection::AllCapturesFirst>(xq, [&](Move move) { moves.push_back(move); });
    return moves;
}

std::vector<Move> generate_root_move(XQ xq, const std::set<Move>& banned)
{
    std::vector<Move> legal;
    for (const Move move : generate_moves(xq)) {
        const Square source = move_source(move);
        const Square destination = move_destination(move);
        const PieceIndex captured = xq.coordinate(destination);
        // This comes before the ban and the legality test, so neither can hold back the taking of
        // a king, and the moves collected so far are dropped.
        if (is_king(captured))
            return {move};
        // A banned move is not even tried. Only an accepted move is undone, so the loop relies on
        // do_move leaving the board unchanged when it refuses.
        if (!banned.contains(move) && xq.do_move(source, destination)) {
            xq.undo_move(source, destination, captured);
            legal.push_back(move);
        }
    }
    return legal;
}

} // namespace arvel
