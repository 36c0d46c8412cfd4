#pragma once

namespace scenes {

/// The scene of every race stage. The race runs along world +x, which is up on the screen.
void buildRace();

} // namespace scenes
