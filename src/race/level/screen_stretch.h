#pragma once

// The holder of the HUD and the level screens is scaled across the screen by the screen's aspect times one of these.

constexpr float raceStretch = 1.76f;
constexpr float shooterStretch = 0.33f;
