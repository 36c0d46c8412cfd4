/*
 * Runs shell commands as child processes joined to the test by two pipes, and follows other
 * processes by handle. The constructor forks and wires the pipes, and the reading methods share
 * one buffered stream. `wait` and `waitFor` take the child's status and then set the pid to zero,
 * which tells the destructor that there is nothing left to stop.
 */
#include "support/program.h"

#include <array>
#include <csignal>
#include <fcntl.h>
#include <fstream>
#include <poll.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <utility>

namespace {

int exitCode(int status) {
    // An exit with code 3 gives 3 and a death by SIGKILL gives -9, so the sign tells them apart.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
}

} // namespace

std::filesystem::path program(const std::string& name) {
    // The link names the running test's own binary, so the program is looked for beside it,
    // whatever the working directory.
    return std::filesystem::read_symlink("/proc/self/exe").parent_path() / name;
}

std::string shellWord(const std::filesystem::path& path) {
    std::string word = "'";
    // Nothing can be escaped inside single quotes, so a quote ends the quoted part, adds an
    // escaped quote and opens the next: it's becomes 'it'\''s'.
    for (const char letter : path.string())
        word += letter == '\'' ? std::string("'\\''") : std::string(1, letter);
    return word + '\'';
}

Process::Process(const std::string& command) {
    std::array<int, 2> in{};
    std::array<int, 2> out{};
    // Closed on exec, so that the command does not keep spare ends of its own pipes; the copies
    // that dup2 makes below stay open.
    if (pipe2(in.data(), O_CLOEXEC) != 0 || pipe2(out.data(), O_CLOEXEC) != 0)
        throw std::runtime_error("cannot make a pipe");
    // Writing to a command that has ended then fails with an error instead of killing the test. It
    // applies to the whole test process.
    std::signal(SIGPIPE, SIG_IGN);
    // With `exec` the command takes the shell's place and its pid, so signals reach it directly.
    const std::string line = "exec " + command;
    pid_ = fork();
    if (pid_ == 0) {
        // As a terminal starts it, whatever the test was started with (a shell's background job ignores SIGINT).
        for (const int request : {SIGHUP, SIGINT, SIGQUIT})
            std::signal(request, SIG_DFL);
        dup2(in[0], STDIN_FILENO);
        dup2(out[1], STDOUT_FILENO);
        dup2(out[1], STDERR_FILENO);
        execl("/bin/sh", "sh", "-c", line.c_str(), nullptr);
        // Reached only if the shell cannot be run. Unlike exit, it runs none of the exit handlers
        // copied from the test.
        _exit(127);
    }
    close(in[0]);
    // While the parent held this end open, reading the output would never come to an end.
    close(out[1]);
    input_ = in[1];
    output_ = fdopen(out[0], "r");
}

Process::~Process() {
    if (pid_ > 0) {
        signal(SIGTERM);
        wait();
    }
    if (input_ >= 0)
        close(input_);
    std::fclose(output_);
}

void Process::write(const std::string& text) const {
    dprintf(input_, "%s", text.c_str());
}

std::string Process::readLine() {
    std::string line;
    for (int letter; !line.ends_with('\n') && (letter = std::fgetc(output_)) != EOF;)
        line += static_cast<char>(letter);
    return line;
}

std::string Process::readAll() {
    // A command that reads until its input ends can now finish. The -1 keeps the destructor from
    // closing the descriptor again.
    close(std::exchange(input_, -1));
    std::string all;
    // A blank line still holds its newline, so an empty string can only mean the end.
    for (std::string line; !(line = readLine()).empty();)
        all += line;
    return all;
}

void Process::signal(int number) const {
    kill(pid_, number);
}

int Process::wait() {
    int status = 0;
    // Once its status is taken the pid may pass to another process, so it is forgotten in the same
    // step.
    waitpid(std::exchange(pid_, 0), &status, 0);
    return exitCode(status);
}

std::optional<int> Process::waitFor(std::chrono::milliseconds patience) {
    const std::optional<int> code = exitWithin(pid_, patience);
    if (code)
        pid_ = 0;
    return code;
}

std::vector<pid_t> Process::children() const {
    std::vector<pid_t> found;
    // Each thread knows the children that it has started.
    for (const auto& thread : std::filesystem::directory_iterator("/proc/" + std::to_string(pid_) + "/task")) {
        std::ifstream list(thread.path() / "children");
        for (pid_t child = 0; list >> child;)
            found.push_back(child);
    }
    return found;
}

bool Process::outputClosesWithin(std::chrono::milliseconds patience) const {
    // No events are asked for, because POLLHUP is reported regardless; output waiting to be read
    // therefore does not end the poll early.
    pollfd output{.fd = fileno(output_), .events = 0, .revents = 0};
    return poll(&output, 1, static_cast<int>(patience.count())) == 1 && (output.revents & POLLHUP) != 0;
}

// The C library's own names for these calls are not declared for C++ in every version.
OtherProcess::OtherProcess(pid_t id) : handle_(static_cast<int>(syscall(SYS_pidfd_open, id, 0))) {}

OtherProcess::OtherProcess(OtherProcess&& other) noexcept : handle_(std::exchange(other.handle_, -1)) {}

OtherProcess::~OtherProcess() {
    if (handle_ < 0)
        return;
    // The handle stays with the one process, so a later process with the same pid cannot be hit.
    syscall(SYS_pidfd_send_signal, handle_, SIGKILL, nullptr, 0);
    close(handle_);
}

bool OtherProcess::endsWithin(std::chrono::milliseconds patience) const {
    // A process's handle can be read once it has ended, whether or not its parent has taken its status.
    pollfd ended{.fd = handle_, .events = POLLIN, .revents = 0};
    return handle_ >= 0 && poll(&ended, 1, static_cast<int>(patience.count())) == 1;
}

std::optional<int> exitWithin(pid_t child, std::chrono::milliseconds patience) {
    const auto giveUp = std::chrono::steady_clock::now() + patience;
    int status = 0;
    while (waitpid(child, &status, WNOHANG) != child) {
        if (std::chrono::steady_clock::now() >= giveUp)
            return std::nullopt;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return exitCode(status);
}
