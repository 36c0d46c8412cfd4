#include "scenes/cars/car_model.h"

#include "engine/core/scene.h"

using namespace engine;

namespace scenes {

CarModel buildCarModel(const CarGeometry& car, CarPose) {
    Object& root = create("Model " + std::string(car.folder));
    root.add<Sprite>(Picture::solid(), car.hull);
    return {root, {&root.addChild("Wheel", mirrored(car.frontWheel)), &root.addChild("Wheel", car.frontWheel)}};
}

std::string_view car_gear::turret(int) {
    return "cars/gear/turret";
}

Sprite& addCarGear(Object& object, std::string_view) {
    return object.add<Sprite>(Picture::solid(), Vec2{0.1f, 0.1f});
}

} // namespace scenes
