#pragma once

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
