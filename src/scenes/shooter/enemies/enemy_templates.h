#pragma once

#include "engine/core/object.h"

namespace scenes {

enum class Foe {
    /// Slow and frail: the first zombies that a player meets.
    Shambler,
    Zombie,
    Runner,
    Armoured,
    Rifleman,
    /// A rifleman who fires long bursts and backs away to reload.
    Gunner,
};

/// Each copy picks one of its kind's looks.
engine::Template foe(Foe kind);

/// Has everything that enemies show or leave behind loaded with the scene.
void preloadFoes();

} // namespace scenes
