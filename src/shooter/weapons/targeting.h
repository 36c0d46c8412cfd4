#pragma once

#include "engine/core/object.h"

/// The nearest enemy that is closer than `maxdist` and not behind a wall; null when there is none.
/// One with the `preferred` word in its name goes before all that lack it.
engine::Object* findTarget(engine::Vec2 from, float maxdist, std::string_view preferred = {});

/// Lays the marker on the target, if it is showing and the target still lives.
void keepMarkerOn(engine::Object& marker, const engine::Ref<engine::Object>& target);
