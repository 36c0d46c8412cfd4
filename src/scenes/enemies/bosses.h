#pragma once

#include "engine/core/object.h"
#include "race/enemies/enemy_kind.h"

namespace scenes {

engine::Template boss(EnemyKind kind);
void preloadBoss(EnemyKind kind);

/// A tank that is no boss: it falls back through the traffic like any other vehicle, and its death wins nothing.
engine::Template roamingTank(EnemyKind model);

} // namespace scenes
