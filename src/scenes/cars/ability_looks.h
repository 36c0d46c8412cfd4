#pragma once

#include "profile/bilingual.h"

#include <array>

namespace scenes {

struct AbilityLook {
    const char* icon;
    Bilingual name;
};

/// How the two abilities of one of the player's cars are shown, on its buttons and in the garage.
const std::array<AbilityLook, 2>& abilityLooks(int car);

} // namespace scenes
