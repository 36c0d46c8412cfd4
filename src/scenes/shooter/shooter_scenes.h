#pragma once

namespace scenes {

/// The scene "Shooter": every arena, of which the level's own is switched on.
void buildArenas();
void buildJunkYard();
void buildOutskirts();

} // namespace scenes
