#pragma once

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <sys/types.h>
#include <vector>

/// A program of this build, by name.
std::filesystem::path program(const std::string& name);

/// A shell command that runs beside the test, and is killed if it outlives it.
class Process {
public:
    explicit Process(const std::string& command);
    ~Process();
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;

    void write(const std::string& text) const;
    /// Of its output and errors together; empty at the end.
    std::string readLine();
    /// Closes its input, and gives the rest of its output.
    std::string readAll();
    void signal(int number) const;
    /// Its exit code, or minus the signal that ended it.
    int wait();
    /// As `wait`, but none if it still runs after that long.
    std::optional<int> waitFor(std::chrono::milliseconds patience);
    /// The command's own, as it is run in place of the shell.
    pid_t id() const { return pid_; }
    /// The processes that it has started and that are still there, by their ids.
    std::vector<pid_t> children() const;
    /// Whether every process that can write to its output, it and any that it has started, has let go of it by then.
    bool outputClosesWithin(std::chrono::milliseconds patience) const;

private:
    int pid_;
    int input_;
    FILE* output_;
};

/// A process that this one has not started, followed from now on by its id; killed if it outlives the test.
class OtherProcess {
public:
    explicit OtherProcess(pid_t id);
    ~OtherProcess();
    OtherProcess(OtherProcess&& other) noexcept;
    OtherProcess& operator=(OtherProcess&&) = delete;

    bool endsWithin(std::chrono::milliseconds patience) const;

private:
    int handle_;
};

/// As `Process::waitFor`, for any child of this process.
std::optional<int> exitWithin(pid_t child, std::chrono::milliseconds patience);

/// For use as one word of a command.
std::string shellWord(const std::filesystem::path& path);
