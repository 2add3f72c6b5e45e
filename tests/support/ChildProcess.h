#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

namespace support {

/// A program started for a test. It is ended with this object, and with the test's process however
/// that ends. It gets the test's environment.
class ChildProcess
{
public:
    /// The first argument names the program, which is looked for in PATH. Its standard output comes
    /// through ReadLine; its standard error goes to the file, or stays the test's without one.
    explicit ChildProcess(const std::vector<std::string>& arguments,
                          const std::string& errorFile = {});
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;
    ~ChildProcess();

    pid_t Id() const { return m_id; }

    /// Waits for the next line of output; empty at its end.
    std::string ReadLine() const;

    bool HasEnded() const;

    /// Waits for the program's end. Its exit status, or 128 plus the signal that ended it.
    int Wait();

private:
    pid_t m_id = -1;
    int m_output = -1;
    int m_status = -1;
};

} // namespace support
