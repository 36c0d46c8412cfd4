#pragma once

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <sys/types.h>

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

private:
    int pid_;
    int input_;
    FILE* output_;
};

/// As `Process::waitFor`, for any child of this process.
std::optional<int> exitWithin(pid_t child, std::chrono::milliseconds patience);

/// For use as one word of a command.
std::string shellWord(const std::filesystem::path& path);
