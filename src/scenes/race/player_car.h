#pragma once

#include "scenes/cars/car_geometry.h"
#include "scenes/race/road_scenery.h"

namespace scenes {

/// The object "Car", with its model, guns and abilities. The gun sizes `magazineStrip`.
void addPlayerCar(const CarGeometry& geometry, const RoadScenery& road, engine::Object& magazineStrip);

} // namespace scenes
