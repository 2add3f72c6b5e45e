/*
 * Checks how option texts, console commands and command line switches become stored values, and
 * how changes in the store reach an engine. The engine tests go through the shared
 * Options::defaultOptions(), while the parsing tests use a Recorder with a store of its own.
 * Observers are told of a change by name and look the value up themselves.
 */
#include "Game.h"

#include <gtest/gtest.h>

#include <iterator>
#include <vector>

namespace kobal::test {
namespace {

/// Writes down every change as "name=value ".
struct Recorder : OptionsObserver
{
    Recorder() { options.addObserver(*this); }

    void optionChanged(const std::string& name) override
    {
        // Only the name is passed in, so the value is read back from the store and shows what was
        // really kept.
        changes += name + '=' + options.getValue(name) + ' ';
    }

    Options options;
    std::string changes;
};

TEST(KobalOptions, ReachTheEnginesSettings)
{
    // A depth that is not a number becomes 0, and "ON" or a missing value does not count as "on".
    // The last valid search variant wins: after mtd, negascout clears the mtd setting, and "search
    // other" changes nothing.
    const struct
    {
        std::vector<std::string> options;
        Settings expected;
    } cases[] = {
        {{"searchPly 3 plies"}, {.depth = 3}},
        {{"searchPly deep"}, {.depth = 0}},
        {{"quiescence on", "qnull on", "qhash off"},
         {.quiescence = true, .nullMoveInQuiescence = true, .tableInQuiescence = false}},
        {{"useOpeningBook on", "hashadjust on"}, {.useBook = true, .adjustBounds = true}},
        {{"iterative on", "hash ON"}, {.iterative = true, .useTable = false}},
        {{"post on", "nullmove"}, {.post = true, .nullMove = false}},
        {{"search mtd", "search negascout", "search other"},
         {.variant = Settings::Variant::NegaScout}},
        {{"search negascout", "search mtd"}, {.mtd = true}},
        {{"search mtd", "search alphabeta", "unknown on"}, {}},
        {{"verifynull off"}, {.nullMoveReduction = 2, .verifyNullMove = false}},
        {{"nullmove off", "verifynull off", "verifynull on"}, {}},
    };
    // Each engine starts afresh, whatever the store holds, and the one before it must be gone.
    for (const auto& row : cases) {
        const Player player;
        // The engine has to exist before the options are set, since it learns of them as changes.
        for (const std::string& text : row.options)
            Options::defaultOptions().setOption(text);
        EXPECT_EQ(player.engine.settings(), row.expected) << row.options.front();
    }
}

TEST(KobalOptions, SomeCallForANewSearch)
{
    Player player;
    for (const std::string name : {"iterative", "computerColor", "hash"}) {
        // Marks the search as finished again in each round, so that doneThinking() turns false
        // only if the option just set asks for a new search. Switching the table does not.
        player.engine.endSearch();
        Options::defaultOptions().setValue(name, "off");
        EXPECT_EQ(player.engine.doneThinking(), name == "hash") << name;
    }
}

TEST(KobalOptions, UnderstandConsoleCommands)
{
    // isOption() carries a command out as well as recognizing it. A colour names the user's side,
    // so "red" gives the computer black. "level 40 5 0" is accepted without changing a value,
    // while "sd" without a number is not taken as a command.
    const struct
    {
        const char* command;
        bool known;
        const char* changes;
    } cases[] = {
        {"tavlen", true, "interface=tavlen "},
        {"console", true, "interface=user "},
        {"red", true, "computerColor=b "},
        {"blue", true, "computerColor=r "},
        {"black", true, "computerColor=r "},
        {"force", true, "computerColor=n "},
        {"sd 6", true, "searchPly=6 "},
        {"st  30", true, "st=30 "},
        {"post", true, "post=on "},
        {"nopost", true, "post=off "},
        {"set hash off", true, "hash=off "},
        {"level 40 5 0", true, ""},
        {"sd", false, ""},
        {"h2e2", false, ""},
    };
    for (const auto& row : cases) {
        Recorder recorder;
        EXPECT_EQ(recorder.options.isOption(row.command), row.known) << row.command;
        EXPECT_EQ(recorder.changes, row.changes);
    }
}

TEST(KobalOptions, UnderstandCommandLineSwitches)
{
    // An option that was never set reads as an empty text.
    Recorder recorder;
    EXPECT_EQ(recorder.options.getValue("interface"), "");
    recorder.options.loadDefaults();
    EXPECT_EQ(recorder.changes, "interface=user computerColor=b searchPly=4 ");

    // Drops the defaults just recorded, so that only the switches show below.
    recorder.changes.clear();
    // The first entry is the program's name and "-other" is passed over. The last "-depth" has no
    // value behind it and the array ends there, so it must change nothing.
    const char* const arguments[] = {"kobal",  "-tavlen", "-black", "-red", "-other", "-nobook",
                                     "-depth", "5",       "-ts",    "20",   "-depth"};
    recorder.options.decipherCommandArgs(std::ssize(arguments), arguments);
    EXPECT_EQ(recorder.changes, "interface=tavlen computerColor=r computerColor=b "
                                "useOpeningBook=n searchPly=5 tableSize=20 ");
}

} // namespace
} // namespace kobal::test
