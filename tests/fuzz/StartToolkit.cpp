// What every fuzzer needs first: the toolkit's base library and its event queue.

#include <wx/init.h>
#include <wx/log.h>

#include <cstdlib>
#include <iostream>

namespace {

/// Unlike with logging switched off, each text is still formatted.
class SilentLog : public wxLog
{
    void DoLogText(const wxString& /*text*/) override {}
};

void AbortOnAssertion(const wxString& file, int line, const wxString& /*function*/,
                      const wxString& condition, const wxString& message)
{
    std::cerr << file << ':' << line << ": " << condition << ": " << message << '\n';
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/)
{
    if (!wxInitialize())
        std::abort();
    delete wxLog::SetActiveTarget(new SilentLog);
    wxSetAssertHandler(AbortOnAssertion);
    return 0;
}
