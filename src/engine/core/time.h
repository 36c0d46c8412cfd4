#pragma once

namespace engine::time {

/// The length of a physics step, in seconds of game time.
constexpr float step = 0.02f;

/// Game seconds since the last frame: real time times the time scale. In a physics step it is `step`.
float frame();
/// Real seconds since the last frame, at most 0.1.
float unscaledFrame();
/// Game seconds since the launch.
double game();

float scale();
/// Takes effect from the next frame; 0 also cancels this frame's remaining physics steps. Never goes below 0.
void setScale(float scale);

} // namespace engine::time
