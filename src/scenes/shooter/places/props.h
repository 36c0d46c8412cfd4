#pragma once

#include "engine/core/object.h"
#include "engine/draw/sprite.h"
#include "engine/physics/collider.h"

namespace scenes {

/// Long things lie along their own x. Sizes are in `props.cpp`.
enum class Prop {
    // These stop people, and the taller ones shots and sight.
    House,
    Cottage,
    Shed,
    Barracks,
    Tent,
    Watchtower,
    Container,
    FuelTank,
    Bus,
    Truck,
    Wreck,
    Van,
    CrushedCars,
    ScrapHeap,
    Crane,
    Plane,
    Dumpster,
    Barrier,
    FuelPump,
    Crate,
    ArmyCrate,
    Barrel,
    FireBarrel,
    Tyres,
    Haystack,
    Well,
    Rock,
    Boulder,
    SnowRock,
    Tree,
    Pine,
    SnowPine,
    DeadTree,
    Cactus,
    LampPost,
    // These are walked over.
    Bush,
    DryBush,
    Grass,
    DryGrass,
    Flowers,
    Pebbles,
    Cracks,
    Oil,
    Puddle,
    Tracks,
    Crater,
    Snowdrift,
    Tyre,
    Pallet,
    Planks,
    Scrap,
    Papers,
    Bones,
    Cone,
    Campfire,
    Parachute,
    Helipad,
    VegetableBed,
    Burrow,
};

/// Draws a prop with its shadow, and nothing bumps into it. Its position picks its look where it has several.
engine::Object& addScenery(engine::Object& parent, Prop prop, engine::Vec2 position, float angle = 0, float scale = 1);
/// The same, solid if its kind is.
engine::Object& addProp(engine::Object& parent, Prop prop, engine::Vec2 position, float angle = 0, float scale = 1);
/// It is never strewn on paving.
bool keepsOffPaving(Prop prop);

/// Stops people, and unless it is `low`, shots and sight as well.
void makeSolid(engine::Object& object, engine::Shape outline, bool low = false);
/// Draws a picture over its shadow, which falls `height` away from the light.
void addWithShadow(engine::Object& object, engine::Picture picture, engine::Vec2 size, float height, float repeats = 1);
/// Props are drawn at 200 pixels to the unit.
engine::Vec2 naturalSize(engine::Picture picture);

} // namespace scenes
