#pragma once

#include "engine/core/object.h"

/// Where a gun can fire. Bearings are degrees counter-clockwise from world +y, so straight ahead is -90.
struct FiringArc {
    float fromBearing;
    float toBearing;
    float reach;
};

/// The enemy nearest to `muzzle` that is strictly inside the arc as seen from `pivot`, or null.
engine::Object* nearestEnemyIn(FiringArc arc, engine::Vec2 pivot, engine::Vec2 muzzle);

/// Turns a gun so that its +x points at the target.
void pointAt(engine::Object& gun, const engine::Object& target);
