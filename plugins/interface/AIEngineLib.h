// The one header that the program and its engine plug-ins share.
//
// A move text is four digits: from-column, from-row, to-column, to-row. Columns run 0..8; rows run
// from 0, Black's back rank, to 9, Red's.
//
// A position text gives the rows from 0 to 9, separated by "/": a digit for a run of empty points
// and K, A, E, R, H, C, P for king, advisor, elephant, chariot, horse, cannon and pawn, Red in
// upper case. Then follows " w" when Red is to move, " b" when Black is.
//
// Standard strings and lists cross the interface, so both sides use the same standard library.
#pragma once

#include <list>
#include <new>
#include <string>

/// Results of AIEngineLib::initGame and AIEngineLib::setDifficultyLevel.
inline constexpr int AI_RESULT_OK = 0;
inline constexpr int AI_RESULT_ERROR = 1;
inline constexpr int AI_RESULT_NOT_SUPPORTED = 3; ///< The engine cannot resume a game.

inline constexpr int AI_LEVEL_MIN = 1;
inline constexpr int AI_LEVEL_MAX = 10;

/// An engine as the program sees it. The plug-in allocates it; the program owns it, deletes it
/// through the virtual destructor and keeps the library loaded until then.
///
/// The program calls initEngine, initGame and getInfo in this order, then the move and level
/// operations in any order from its engine thread, never two at a time. At most one engine object
/// of a plug-in is in use at a time.
class AIEngineLib
{
public:
    virtual ~AIEngineLib() = default;

    /// Deletes this object.
    virtual void destroy() = 0;

    /// One-time start. The meaning of the parameter is the engine's own; 0 selects its default.
    virtual void initEngine(int param) = 0;

    /// Sets up a new game (both arguments empty) or a resumed one, given both as the position
    /// reached and as the moves played since the start position. An engine may use either.
    virtual int initGame(const std::string& fen, const std::list<std::string>& pastMoves) = 0;

    /// Thinks, plays the chosen move on the engine's board and returns it; empty when there is
    /// none.
    virtual std::string generateMove() = 0;

    /// Plays the opponent's move on the engine's board. The program does not read the result.
    virtual int onHumanMove(const std::string& move) = 0;

    /// Maps a level from AI_LEVEL_MIN to AI_LEVEL_MAX onto the engine's limits.
    virtual int setDifficultyLevel(int level) = 0;

    /// Two lines: the engine's author and its web address.
    virtual std::string getInfo() { return {}; }

    static void operator delete(void* memory)
    {
        if (memory != nullptr)
            static_cast<AIEngineLib*>(memory)->destroy();
    }
};

/// Base of a plug-in's engine class. Being compiled into the plug-in, it returns the object's
/// memory to the allocator that it came from, whichever one the program uses.
template <class Interface>
class DefaultDelete : public Interface
{
public:
    static void operator delete(void* memory) { ::operator delete(memory); }
};

/// The one function that a plug-in exports: a new engine object, owned by the caller.
extern "C" [[gnu::visibility("default")]] AIEngineLib* CreateAIEngineLib();
