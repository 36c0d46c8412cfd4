#pragma once

#include "engine/core/geometry.h"
#include "engine/core/shared.h"
#include "engine/sound/clip.h"

#include <optional>
#include <source_location>
#include <span>

/// Taps and swipes in the garage's GUI pass.
namespace MainMenu {

enum class Swipe { Left, Right, Up, Down };

/// What a swipe does to its finger: a spent one cannot swipe again.
enum class Finger { Spent, Kept };

/// A finger is down that has made no swipe yet.
inline bool& tap = engine::shared(false);
/// While above 0, swipes and the rows of the car list are ignored.
inline float& taplock = engine::shared(0.f);

/// A finger that moves more pixels than this in one frame makes a swipe.
inline float& movex = engine::shared(6.f);
inline float& movey = engine::shared(7.f);

/// Plays a clip at the player's sound volume.
void play(engine::Clip clip);
void click();

/// A touch zone of the screen that is showing: true, with a click, when it is tapped.
bool zone(engine::Rect area, std::source_location where = std::source_location::current());
/// The same without the click.
bool silentZone(engine::Rect area, std::source_location where = std::source_location::current());

/// Takes the first swipe that a finger makes in one of these directions, with a click.
std::optional<Swipe> takeSwipe(std::span<const Swipe> directions, Finger finger = Finger::Spent);
bool swiped(Swipe direction, Finger finger = Finger::Spent);

/// Keeps `tap`, `taplock` and the swipe thresholds, once in each GUI pass.
void trackFingers();

} // namespace MainMenu
