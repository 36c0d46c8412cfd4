#pragma once

#include <fmt/core.h>

#include <cstdio>
#include <string>
#include <utility>

namespace engine {

/// A line for whoever reads the terminal. The game relies on none of them, so one that cannot be written (a full
/// disk under a redirected terminal) is dropped instead of being thrown into the frame.
template <class... Args>
void tellConsole(fmt::format_string<Args...> format, Args&&... args) {
    const std::string line = fmt::format(format, std::forward<Args>(args)...) + '\n';
    std::fputs(line.c_str(), stderr);
}

} // namespace engine
