#pragma once

#include "playtest/driver.h"

#include <nlohmann/json.hpp>

/// What the driver can be asked about the game.
namespace playtest::report {

using Json = nlohmann::ordered_json;

Json state(Driver& driver);
Json objects(Driver& driver);
Json texts(Driver& driver);
Json sounds(Driver& driver);
Json saved(Driver& driver);

} // namespace playtest::report
