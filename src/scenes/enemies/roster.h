#pragma once

#include "engine/core/object.h"
#include "race/enemies/enemy_kind.h"

namespace scenes {

/// Any enemy or boss.
engine::Template enemy(EnemyKind kind);
/// Loads its pictures with the scene that is being built.
void preloadEnemy(EnemyKind kind);

} // namespace scenes
