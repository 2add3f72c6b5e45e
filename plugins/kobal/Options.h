#pragma once

#include <map>
#include <string>
#include <vector>

namespace kobal {

/// The names of the options that more than one class knows.
namespace option {
inline constexpr char SEARCH_PLY[] = "searchPly";
inline constexpr char USE_OPENING_BOOK[] = "useOpeningBook";
inline constexpr char ITERATIVE[] = "iterative";
inline constexpr char POST[] = "post";
inline constexpr char COMPUTER_COLOR[] = "computerColor";
} // namespace option

/// Hears of every option that is set in the stores that it has been added to.
class OptionsObserver
{
public:
    virtual ~OptionsObserver() = default;
    virtual void optionChanged(const std::string& name);
};

/// Settings as named texts. Engines listen to the default store, which lives as long as the
/// library is loaded. It has no lock: one thread at a time uses it.
class Options
{
public:
    static Options& defaultOptions() { return _defaultOptions; }

    /// Tells the observers, in the order in which they were added.
    void setValue(const std::string& name, const std::string& value);
    /// Empty for an option that is not set.
    std::string getValue(const std::string& name) const;

    /// An observer must be removed before it is destroyed.
    void addObserver(OptionsObserver& observer) { m_observers.push_back(&observer); }
    void removeObserver(OptionsObserver& observer) { std::erase(m_observers, &observer); }

    // What a console front end needs; the plug-in uses none of it.

    /// Sets an option from its name and value, separated by a blank.
    void setOption(const std::string& text);
    /// Carries out a console command, such as "sd 4"; false when it is not one about options.
    bool isOption(const std::string& command);
    /// Reads the switches that it knows from the arguments of `main`.
    void decipherCommandArgs(int count, const char* const* arguments);
    void loadDefaults();

private:
    void dispatchChangeNotice(const std::string& name);

    static Options _defaultOptions;

    std::map<std::string, std::string> m_values;
    std::vector<OptionsObserver*> m_observers;
};

} // namespace kobal
