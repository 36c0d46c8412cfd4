#pragma once

#include "scenes/race/road_scenery.h"

namespace scenes {

/// How far from the centre line the level's road stops being safe: the verges beyond wear a car down.
float safeHalfWidth();

/// The level's road under the camera, with its edges, verges and scenery.
void addRoad(engine::Object& camera, const RoadScenery& scenery);

/// The holder that measures the distance, with the finish line on it.
void addFinish();

} // namespace scenes
