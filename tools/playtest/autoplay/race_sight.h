#pragma once

#include "engine/runtime.h"

#include <vector>

namespace playtest {

/// Something on the road, as a player sees it: positions and speeds are against the screen, with +x up the road.
struct Sighting {
    engine::Vec2 position;
    engine::Vec2 velocity{};
    engine::Vec2 acceleration{};
    engine::Vec2 halfSize;
    /// What touching it costs, in hit points. Below 0 it is worth touching.
    float harm = 0;
    /// How much it is worth shooting.
    float quarry = 0;
    /// The hit points a second that following right behind it is likely to cost.
    float wake = 0;
    /// The same for being anywhere within `reach` of it.
    float menace = 0;
    float reach = 0;

    engine::Vec2 positionIn(float seconds) const {
        return position + (velocity + acceleration * (seconds / 2)) * seconds;
    }
};

/// The traffic, shots, laser sights and pick-ups that are on the screen or about to be.
std::vector<Sighting> lookAtRoad(const engine::Runtime& game);

} // namespace playtest
