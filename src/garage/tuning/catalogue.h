#pragma once

#include "profile/bilingual.h"

namespace tuning {

/// What the player reads about a paint or a part. The race has its own numbers.
struct Entry {
    Bilingual name;
    Bilingual description{};
};

/// Null for a slot that the car lacks.
const Entry* entryFor(int car, int slot);

} // namespace tuning
