#pragma once

namespace scenes {

/// Three lanes of targets that come back up, and a pen of zombies for whoever wants a livelier trial.
void buildShootingRange();

} // namespace scenes
