/*
 * Assembles a car as a small tree of objects: a root with a sprite for each paint, an "Outfit"
 * child with the shadow and whatever the parts add, and two wheels. Pictures that depend on fitted
 * parts are built up front but hidden, and `FittedParts` picks the ones to show whenever it is
 * enabled. So the tree is built once, while the profile's part states are read again at each
 * enabling. Both poses get the fixed fittings; a parked car also gets its moving gear here.
 */
#include "scenes/cars/car_model.h"

#include "engine/core/scene.h"
#include "profile/cars/cars.h"
#include "race/car/painter.h"
#include "scenes/cars/car_parts.h"

#include <fmt/core.h>

using namespace engine;

namespace scenes {
namespace {

// A gear picture 400 pixels long is drawn 0.5 units long.
constexpr float gearPixelsPerUnit = 800;
constexpr float shadowMargin = 0.1f;
constexpr Vec2 shadowOffset{0.025f, -0.035f};

constexpr int compactPaint = 5;
constexpr Vec2 compactScale{0.94f, 0.906f};

/// Within a model.
namespace depth {
// The paints set no order of their own, so negative layers lie beneath the body and positive ones
// on top. The header promises callers a span of 3 either way, so a new layer has to stay within
// it.
constexpr int shadow = -3, underBody = -1, wheels = -2, fittings = 1, guns = 2;
}

// The order of rows matters: `car_gear::turret` returns the first one whose part is installed.
constexpr auto vrellTurrets = std::to_array<std::pair<Part, std::string_view>>({
    {Part::VrelMiniLenta, "cars/gear/turret_fighter"},
    {Part::VrelMaxLenta, "cars/gear/turret_exploder"},
    {Part::VrelMinigun, "cars/gear/turret_minigun"},
});

/// Shows the looks of a model's fitted parts, each time the model is switched on.
class FittedParts : public Behaviour {
public:
    /// A holder for one part's pictures.
    Object& lookFor(Part part) {
        Object& look = object().addChild("Fitting").hide();
        // The same part may be added more than once, as Zuvudo's saws are, hence a list of pairs
        // and not a map.
        looks_.emplace_back(part, look);
        return look;
    }

private:
    // Sets each look on or off, so a part taken off since the last time disappears again.
    void onEnable() override {
        for (const auto& [part, look] : looks_)
            look->setActive(profile::stateOf(part) == partState::Installed);
    }

    std::vector<std::pair<Part, Ref<Object>>> looks_;
};

/// One of the tanker's paints is a smaller truck, and what the truck carries shrinks with it.
class ShrinksWhenCompact : public Behaviour {
    // Acts on the outfit, so the shadow and gear shrink while the paints and wheels, which hang on
    // the root, keep their size. The full scale is written back for other paints, or the outfit
    // would stay small after a change.
    void onEnable() override {
        object().setLocalScale(profile::wears(carNumber::Tanker, compactPaint) ? compactScale : Vec2{1, 1});
    }
};

void mount(Object& holder, std::string_view picture, Vec2 place, int order, float angle = 0) {
    addCarGear(holder.addChild("Gear", place, angle).setOrder(order), picture);
}

/// `angle` is the right-hand one's.
void mountPair(Object& holder, std::string_view picture, Vec2 place, int order, float angle = 0) {
    mount(holder, picture, place, order, angle);
    // Reflects the angle in the car's long axis: a right-hand gun at 55 degrees gets a left-hand
    // twin at 125.
    mount(holder, picture, mirrored(place), order, 180 - angle);
}

void addPaints(Object& root, const CarGeometry& car) {
    Painter::Looks looks;
    for (int paint = 0; paint <= lastPaint; ++paint) {
        const std::string name = fmt::format("paint{}", paint);
        looks[paint] = root.addChild(name).setActive(paint == 0);
        looks[paint]->add<Sprite>(carPicture(car, name), Vec2{0, car.pictureLength});
    }
    root.add<Painter>(looks);
}

// Walks the car's catalogue slots and skips the empty ones. A part whose look has no place is gear
// that moves, which `addParkedGear` or the race deals with.
void addFittings(FittedParts& parts, const CarGeometry& car) {
    for (int slot = firstPartSlot; slot < catalogueSlots; ++slot) {
        const std::optional<Part> part = profile::partInSlot(car.number, slot);
        if (!part)
            continue;
        if (const auto& look = lookOf(*part); look.place)
            mount(parts.lookFor(*part), fmt::format("cars/fittings/{}", look.name), *look.place, depth::fittings);
    }
}

void addParkedGear(FittedParts& parts, const CarGeometry& car) {
    // Guns are drawn pointing along +x, so a quarter turn aims them at the nose.
    constexpr float ahead = 90;
    switch (car.number) {
    case carNumber::Vrell:
        for (const auto& [part, picture] : vrellTurrets)
            mount(parts.lookFor(part), picture, car.turret, depth::guns, ahead);
        break;
    case carNumber::Zize:
        mount(parts.lookFor(Part::ZizeBlade), car_gear::zizeBlade, car.blade, depth::underBody);
        break;
    case carNumber::Zuvudo:
        // Two hubs with a pair each make four saws, all tied to the one part.
        for (const Vec2 hub : {car.frontSaw, car.rearSaw})
            mountPair(parts.lookFor(Part::HornThorns), car_gear::saw, hub, depth::underBody);
        mountPair(parts.lookFor(Part::HornDoorguns), car_gear::sideGun, car.sideGun, depth::guns, 55);
        break;
    case carNumber::Collector:
        // Mounted on the outfit itself and not in a part's holder, so this turret shows whatever
        // is fitted.
        mount(parts.object(), car_gear::turret(car.number), car.turret, depth::guns, ahead);
        mountPair(parts.lookFor(Part::ColLoopholes), car_gear::sideGun, car.sideGun, depth::guns, -75);
        break;
    case carNumber::Tanker:
        mount(parts.object(), car_gear::turret(car.number), car.turret, depth::guns, ahead);
        mount(parts.lookFor(Part::Kmz1), car_gear::tankerBlade, car.blade, depth::underBody);
        break;
    }
}

Object& addWheel(Object& root, Vec2 hub, Vec2 size) {
    // The tyre's picture has a margin.
    constexpr Vec2 pictureToTyre{34.f / 30, 70.f / 66};
    Object& wheel = root.addChild("Wheel", hub).setOrder(depth::wheels);
    // A tyre 0.15 wide needs a picture 0.17 wide, as 0.15 * 34 / 30 = 0.17.
    wheel.add<Sprite>("cars/gear/wheel", size * pictureToTyre);
    return wheel;
}

} // namespace

CarModel buildCarModel(const CarGeometry& car, CarPose pose) {
    Object& root = create(fmt::format("Model {}", car.folder));
    addPaints(root, car);

    Object& outfit = root.addChild("Outfit");
    outfit.addChild("Shadow", shadowOffset)
        .setOrder(depth::shadow)
        .add<Sprite>(carPicture(car, "shadow"), Vec2{0, car.pictureLength + shadowMargin});
    if (car.number == carNumber::Tanker)
        outfit.add<ShrinksWhenCompact>();

    FittedParts& parts = outfit.add<FittedParts>();
    addFittings(parts, car);
    if (pose == CarPose::Parked)
        addParkedGear(parts, car);

    return {root,
            {&addWheel(root, mirrored(car.frontWheel), car.wheelSize), &addWheel(root, car.frontWheel, car.wheelSize)}};
}

std::string carPicture(const CarGeometry& car, std::string_view name) {
    return fmt::format("cars/{}/{}", car.folder, name);
}

// A number other than the first two is answered as Vrell is: by the installed turret part, or else
// the plain turret. The profile is read at the call, so an answer kept from earlier may be out of
// date once parts change.
std::string_view car_gear::turret(int number) {
    if (number == carNumber::Collector)
        return "cars/gear/turret_collector";
    if (number == carNumber::Tanker)
        return "cars/gear/turret_flamer";
    for (const auto& [part, picture] : vrellTurrets)
        if (profile::stateOf(part) == partState::Installed)
            return picture;
    return "cars/gear/turret";
}

Sprite& addCarGear(Object& object, std::string_view picture) {
    const Picture shown(picture);
    // Sized from the picture's own pixels, so pieces of gear keep their proportions to one
    // another.
    return object.add<Sprite>(shown, shown.pixels() / gearPixelsPerUnit);
}

} // namespace scenes
