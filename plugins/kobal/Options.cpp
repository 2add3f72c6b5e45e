/*
 * Keeps settings as text and tells observers about each one that is set. Console commands and
 * program switches are looked up in two keyword tables, which translate a word into an option name
 * and value. Both routes, like the defaults, end in setValue, which stores first and then
 * notifies, so an observer that reads the option back gets the new value.
 */
#include "Options.h"

#include <algorithm>
#include <array>
#include <iostream>
#include <span>
#include <sstream>
#include <string_view>

namespace kobal {

namespace {

constexpr char INTERFACE[] = "interface";

/// Stands in for the value of a keyword that is followed by a number.
constexpr const char* NUMBER = nullptr;

// One accepted word, the option it sets and the value it gives; a null value means that the next
// word supplies it.
struct Keyword
{
    std::string_view word;
    const char* name;
    const char* value;
};

// A colour word names the user's side, so the computer gets the other.
constexpr auto COMMANDS = std::to_array<Keyword>({
    {"tavlen", INTERFACE, "tavlen"},
    {"console", INTERFACE, "user"},
    {"red", option::COMPUTER_COLOR, "b"},
    {"blue", option::COMPUTER_COLOR, "r"},
    {"black", option::COMPUTER_COLOR, "r"},
    {"force", option::COMPUTER_COLOR, "n"},
    {"sd", option::SEARCH_PLY, NUMBER},
    {"post", option::POST, "on"},
    {"nopost", option::POST, "off"},
    {"st", "st", NUMBER},
});

constexpr auto SWITCHES = std::to_array<Keyword>({
    {"-tavlen", INTERFACE, "tavlen"},
    {"-red", option::COMPUTER_COLOR, "b"},
    {"-blue", option::COMPUTER_COLOR, "r"},
    {"-black", option::COMPUTER_COLOR, "r"},
    {"-nobook", option::USE_OPENING_BOOK, "n"},
    {"-depth", option::SEARCH_PLY, NUMBER},
    {"-ts", "tableSize", NUMBER},
});

// Digits alone pass, so "-4" and an empty word are refused.
bool isNumber(const std::string& word)
{
    return !word.empty() && word.find_first_not_of("0123456789") == std::string::npos;
}

/// False when the word is none of the keywords, or lacks its number.
bool applyKeyword(Options& options, std::span<const Keyword> keywords, std::string_view word,
                  const std::string& nextWord)
{
    const auto keyword = std::ranges::find(keywords, word, &Keyword::word);
    if (keyword == keywords.end() || (keyword->value == NUMBER && !isNumber(nextWord)))
        return false;
    options.setValue(keyword->name, keyword->value == NUMBER ? nextWord : keyword->value);
    return true;
}

} // namespace

void OptionsObserver::optionChanged(const std::string& /*name*/)
{
    std::cerr << "optionChanged() is a subclass responsibility!!\n";
}

Options Options::_defaultOptions;

void Options::setValue(const std::string& name, const std::string& value)
{
    m_values[name] = value;
    // Sent even when the value is the same as before.
    dispatchChangeNotice(name);
}

std::string Options::getValue(const std::string& name) const
{
    const auto found = m_values.find(name);
    return found != m_values.end() ? found->second : std::string();
}

void Options::dispatchChangeNotice(const std::string& name)
{
    // An observer must not add or remove observers of this store while being told, since that
    // would invalidate this loop's iterators.
    for (OptionsObserver* observer : m_observers)
        observer->optionChanged(name);
}

void Options::setOption(const std::string& text)
{
    std::string name;
    std::string value;
    // Words after the second are ignored, and a missing value is stored as empty text.
    std::istringstream(text) >> name >> value;
    setValue(name, value);
}

bool Options::isOption(const std::string& command)
{
    std::string word;
    std::string first;
    std::string second;
    std::istringstream(command) >> word >> first >> second;

    if (word == "set") {
        setOption(first + ' ' + second);
        return true;
    }
    return word == "level" || applyKeyword(*this, COMMANDS, word, first);
}

void Options::decipherCommandArgs(int count, const char* const* arguments)
{
    // Argument 0 is the program's name. The number after a switch is later visited as a word
    // itself, matches no keyword and is passed over.
    for (int i = 1; i < count; ++i)
        applyKeyword(*this, SWITCHES, arguments[i], i + 1 < count ? arguments[i + 1] : "");
}

void Options::loadDefaults()
{
    // These overwrite what is already set, so switches from the command line have to be read
    // afterwards to take effect.
    setValue(INTERFACE, "user");
    setValue(option::COMPUTER_COLOR, "b");
    setValue(option::SEARCH_PLY, "4");
}

} // namespace kobal
