#pragma once

#include "engine/device/screen.h"
#include "engine/draw/camera.h"
#include "scenes/kit/layout.h"

namespace scenes {

/// The glass in front of a play scene's camera, on which its HUD and level screens are laid out.
struct PlayScreen {
    /// The object "screen", which the level screens stretch to the screen's shape.
    engine::Object& holder;
    /// Upright on the screen, at draw order 0.
    Layout layout;
    engine::Orientation orientation;
};

/// Hangs the holder under a camera: the race's rolled one for portrait, or an unrolled one for landscape.
PlayScreen addPlayScreen(engine::Camera& camera, engine::Orientation orientation);

} // namespace scenes
