/*
 * Builds the winter drop's Place from literal tables, with no state kept between calls. Standing
 * foes, supplies and waves are laid out against the same coordinates as the walls and props, so
 * moving a building or a fence means checking the spots around it too.
 */
#include "scenes/shooter/arenas/arenas.h"
#include "scenes/shooter/items.h"

namespace scenes::arenas {

// The drop has come down at a loggers' camp in the winter forest.
Place airdrop2() {
    using enum Prop;
    Place place;
    place.roads = {roadAt(0)};
    // The repeats count: without them the list would hold pine and rock one to one instead of
    // three to one.
    place.surroundings = {field, {SnowPine, SnowPine, SnowPine, SnowRock}};
    place.patches = {
        {Surface::Dirt, {-3.2, 0.2}, {2.8, 3.4}},
        {Surface::Gravel, {3.3, -2.6}, {2.4, 2}},
    };
    // The plank fence runs in from the east side at y = -1.2 and stops at x = 3.2, so the bandage
    // at (3.9, -1.9) behind it is reached round its west end. `WallKind::Planks` keeps its
    // qualifier because `Prop::Planks` is a different enumerator.
    place.walls = {
        {WallKind::SnowPines, {{-1.9, 5.2}, {-5.4, 5.2}, {-5.4, -5.2}, {-1.9, -5.2}}},
        {WallKind::SnowPines, {{1.9, 5.2}, {5.4, 5.2}, {5.4, -5.2}, {1.9, -5.2}}},
        {WallKind::Barriers, {{-1.7, -5}, {1.7, -5}}},
        {WallKind::Barriers, {{-1.7, 5}, {1.7, 5}}},
        {WallKind::Planks, {{5.1, -1.2}, {3.2, -1.2}}},
    };
    place.props = {
        {Cottage, {{-4.4, 0.6, 90}}},         {Shed, {{-4.5, -0.78}}},
        {Truck, {{4.1, -4.45, 4}}},           {SnowPine, {{2.9, 1.2}, {-2.9, -3.4}, {4.7, 4.5}}},
        {SnowRock, {{-2.5, 3}, {4.6, 2.2}}},  {Campfire, {{-2.7, 0.1}}},
        {Crate, {{-3.45, 1.3, 15}}},          {Barrel, {{4.85, -1.55}, {4.5, -1.52}}},
        {DeadTree, {{2.2, -0.4}, {-4, 3.2}}}, {Planks, {{-2.9, -1.2}, {3.4, -2.2, 50}, {3.9, -3, 110}}},
        {Pallet, {{4.4, -2.4, 10}}},          {Tracks, {{1.9, -3.2, 150}, {-0.3, -1, 88}}},
    };
    place.scatter = {
        {Snowdrift, 20, field},
        {DryGrass, 30, field},
        {DryBush, 12, field},
    };
    place.things = {
        {foe(Foe::Zombie), {{-0.8, 1.4}, {0.9, 1.8}, {-1.4, 3.5}, {1.4, 3.1}, {-2.3, 1.2}, {3.8, 0.2}, {3, -2.9}}},
        {foe(Foe::Runner), {{2.6, 3.9}, {-3.2, 2.1}}},
        {foe(Foe::Armoured), {{0.8, 4.2}}},
        {item(Item::GunAmmo), {{1, -1.4}, {-2.1, -0.6}, {1.7, 2.3}}},
        {item(Item::PistolAmmo), {{-1.3, -1.8}, {-1, 2.3}}},
        {item(Item::Bandage), {{-3.1, 0.7}, {3.9, -1.9}}},
    };
    place.waves = {
        {northOf(-1), {{Foe::Zombie, {3.9, 3.1}, 6, 1.9, 2}, {Foe::Runner, {-3.9, -2.2}, 3, 2.5, 6}}},
        {northOf(1.4), {{Foe::Zombie, {-3.4, 4.1}, 7, 1.8, 2}, {Foe::Runner, {4.2, -0.4}, 4, 2.2, 5}}},
    };
    return place;
}

} // namespace scenes::arenas
