#pragma once

#include <ctime>
#include <fstream>
#include <string>

/// A line of /proc/<process>/status in megabytes: "VmRSS" is the memory in use, and "VmHWM" its peak.
inline double megabytes(const std::string& field, const std::string& process = "self") {
    std::ifstream status("/proc/" + process + "/status");
    for (std::string word; status >> word;)
        if (word == field + ':' && status >> word)
            return std::stod(word) / 1024;
    return 0;
}

/// From here on, "VmHWM" counts the peak since now.
inline void forgetPeakMemory() {
    std::ofstream("/proc/self/clear_refs") << "5";
}

inline double millisecondsOn(clockid_t clock) {
    timespec now{};
    clock_gettime(clock, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

/// The CPU that this thread alone has spent.
inline double threadMilliseconds() {
    return millisecondsOn(CLOCK_THREAD_CPUTIME_ID);
}

/// A program's frames after its first, as both the game and the empty window count them.
constexpr int framesAfterTheFirst = 120;
