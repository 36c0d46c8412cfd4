#pragma once

#include "engine/core/object.h"

namespace scenes {

/// Long things lie along their own x. Sizes are in `props.cpp`.
enum class Prop {
    // These stop people, shots and sight.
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

/// Adds a prop with its shadow. Its position picks its colour where it has several.
engine::Object& addProp(engine::Object& parent, Prop prop, engine::Vec2 position, float angle = 0, float scale = 1);

enum class WallKind { Brick, Concrete, Planks, SheetMetal, Sandbags, Hedge };

/// Adds one straight stretch of wall.
void addWall(engine::Object& parent, WallKind kind, engine::Vec2 from, engine::Vec2 to);

} // namespace scenes
