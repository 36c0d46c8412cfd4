#pragma once

#include "engine/core/object.h"
#include "engine/core/shared.h"

struct PickUpTemplates {
    engine::Template Bullets, HP, Rockets;
};

/// The spawn director: decides what comes at the player, and when.
class LevelGameplay : public engine::Behaviour {
public:
    /// The distance covered in the endless challenge; 0 on every other level.
    static inline int& SurvivalHard = engine::shared(0);
    /// Seconds for which no enemy is drawn.
    static inline float& hardtimer = engine::shared(0.f);
};
