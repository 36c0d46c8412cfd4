#pragma once

#include "engine/core/object.h"
#include "engine/draw/sprite.h"
#include "scenes/cars/car_geometry.h"

namespace scenes {

struct CarModel {
    /// Carries the `Painter`. Everything else is its child, drawn from 3 below its order to 3 above.
    engine::Object& root;
    /// Left and right; each points along its +y.
    std::array<engine::Object*, 2> frontWheels;
};

enum class CarPose {
    /// Without the gear that moves in a race (see `car_gear`), which the race mounts itself.
    Racing,
    /// With all its gear, at rest.
    Parked,
};

/// Builds a car at its race size, nose along +y: its shadow, wheels, eight paints and the looks of its fitted parts.
/// The root has no parent and is named "Model <folder>".
CarModel buildCarModel(const CarGeometry& car, CarPose pose = CarPose::Racing);

/// The name of one of a car's own pictures: "portrait", "swatch3".
std::string carPicture(const CarGeometry& car, std::string_view name);

/// The pictures of the gear that moves. Each turns about its middle; guns point along +x, blades along +y.
namespace car_gear {
constexpr std::string_view hatchReady = "cars/gear/hatch_ready";
constexpr std::string_view hatchReloading = "cars/gear/hatch_reloading";
constexpr std::string_view sideGun = "cars/gear/side_gun";
constexpr std::string_view saw = "cars/gear/saw";
constexpr std::string_view zizeBlade = "cars/gear/zize_blade";
constexpr std::string_view tankerBlade = "cars/gear/tanker_blade";

constexpr float sawRadius = 0.09f;
constexpr engine::Vec2 bladeSize{0.76f, 0.2f};

/// The deployable turret of car 4, 13 or 14, as its fitted parts make it.
std::string_view turret(int carNumber);
} // namespace car_gear

/// Puts one of those pictures on an object, at the size that suits the cars.
engine::Sprite& addCarGear(engine::Object& object, std::string_view picture);

} // namespace scenes
