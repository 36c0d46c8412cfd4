#pragma once

#include "engine/core/object.h"

namespace scenes {

engine::Template heroBullet();
engine::Template heroBolt();
engine::Template heroPellet();
engine::Template cartridgeCase();
engine::Template shotgunShell();
/// The dust and sparks where a shot meets a wall.
engine::Template wallPuff();
engine::Template shooterBlast();

/// The hero's own, which only enemies set off.
engine::Template safeMine();
/// One that goes off under the hero as well.
engine::Template liveMine();
/// The one that the hero carries.
engine::Template portableTurret();
/// A twin gun that stands in an arena and fights on his side.
engine::Template standingTurret();

} // namespace scenes
