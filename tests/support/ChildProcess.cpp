/*
 * Starts a program with its output in a pipe, reads that output by the line and collects the exit
 * status. The constructor either leaves a forked child and the read end of the pipe, or throws.
 * m_status stays -1 until Wait has reaped the child, which tells the destructor whether there is
 * still a process to signal.
 */
#include "support/ChildProcess.h"

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <csignal>
#include <stdexcept>

namespace support {
namespace {

constexpr int STATUS_NOT_STARTED = 127;
constexpr int STATUS_SIGNAL_BASE = 128;

} // namespace

ChildProcess::ChildProcess(const std::vector<std::string>& arguments, const std::string& errorFile)
{
    std::vector<char*> argv;
    argv.reserve(arguments.size() + 1);
    for (const std::string& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);

    std::array<int, 2> ends{};
    if (pipe2(ends.data(), O_CLOEXEC) != 0)
        throw std::runtime_error("Cannot make a pipe for " + arguments.front());

    m_id = fork();
    if (m_id == 0) {
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        // The copy made by dup2 lacks the close-on-exec flag, so it outlives execvp while the
        // pipe's own descriptors close.
        dup2(ends[1], STDOUT_FILENO);
        if (!errorFile.empty())
            dup2(open(errorFile.c_str(), O_WRONLY | O_CREAT | O_APPEND, S_IRWXU), STDERR_FILENO);
        execvp(argv.front(), argv.data());
        _exit(STATUS_NOT_STARTED);
    }

    // If the parent kept this write end, ReadLine would never see the end of the output.
    close(ends[1]);
    m_output = ends[0];
    if (m_id < 0) {
        close(m_output);
        throw std::runtime_error("Cannot start " + arguments.front());
    }
}

ChildProcess::~ChildProcess()
{
    if (m_status < 0)
        kill(m_id, SIGTERM);
    Wait();
    close(m_output);
}

std::string ChildProcess::ReadLine() const
{
    std::string line;
    for (char next = 0; read(m_output, &next, 1) == 1 && next != '\n';)
        line += next;
    return line;
}

bool ChildProcess::HasEnded() const
{
    // WNOWAIT leaves an ended child unreaped, so Wait can still get its status.
    siginfo_t info{};
    return m_status >= 0 ||
           (waitid(P_PID, m_id, &info, WEXITED | WNOHANG | WNOWAIT) == 0 && info.si_pid != 0);
}

int ChildProcess::Wait()
{
    int status = 0;
    // An end by SIGTERM, signal 15, gives 143.
    if (m_status < 0 && waitpid(m_id, &status, 0) == m_id)
        m_status = WIFEXITED(status) ? WEXITSTATUS(status) : STATUS_SIGNAL_BASE + WTERMSIG(status);
    return m_status;
}

} // namespace support
