#pragma once

#include "playtest/driver.h"

namespace playtest {

/// Carries out one line of the driver's language, and gives its answer: one line of JSON.
/// A line that makes no sense changes nothing, and is answered with an error.
std::string runCommand(Driver& driver, const std::string& line);

} // namespace playtest
