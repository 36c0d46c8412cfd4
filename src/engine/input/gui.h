#pragma once

#include "engine/core/color.h"
#include "engine/core/geometry.h"
#include "engine/draw/picture.h"

#include <source_location>
#include <string_view>

/// The immediate-mode GUI: call these from `onGui`.
namespace engine::gui {

/// An invisible button. True in one pass only, when a finger that came down on this same button lifts inside it.
/// Of overlapping buttons the first one tested takes the finger.
///
/// A button is known by its rectangle, its `group` and the line that calls. A routine that tests buttons for several
/// screens gives each screen a group of its own, so that a finger from one cannot press the next.
bool button(Rect area, std::string_view group = {}, std::source_location where = std::source_location::current());

/// Tints the images that this component draws later in the pass.
void setColor(Color color);
/// Drawn over the whole scene.
void image(Rect area, Picture picture);
/// A labelled frame over the whole scene, which takes no taps.
void frame(Rect area, std::string_view label);

} // namespace engine::gui
