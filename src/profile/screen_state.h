#pragma once

#include "engine/core/shared.h"

// The state of two screens that an advert's reward has to reach.

/// The screens of a running level.
namespace UI {
/// The level's advert has paid, so its offers are hidden.
inline bool& DisableAdButtons = engine::shared(false);
/// Counts down from 1 between a win and the win screen.
inline float& winpause = engine::shared(0.f);
} // namespace UI

/// The garage's storage.
namespace Storage {
/// The selected slot; 0 is none.
inline int& Slot = engine::shared(-1);
/// The slot that was drawn last; -1 makes it draw again.
inline int& SlotOld = engine::shared(0);
} // namespace Storage
