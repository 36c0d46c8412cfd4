/*
 * Sets out the filling station as a Place made of literal tables. The pumps, slabs, oil and cones
 * on the eastern side form one group that shares coordinates, while wrecks and containers fill the
 * west. Foes get faster in step with the hero's way north, as runners appear in the second wave
 * alone.
 */
#include "scenes/shooter/arenas/arenas.h"
#include "scenes/shooter/items.h"

namespace scenes::arenas {

// A filling station on a desert highway. Runners make the energy bonus by the pumps worth saving.
Place rozedor() {
    using enum Prop;
    Place place;
    place.roads = {roadAt(0)};
    place.surroundings = {field, {Cactus, Boulder, DryBush, Cactus, Rock, DeadTree}};
    place.patches = {
        {Surface::Slabs, {3.4, 0.6}, {3.6, 5.7}},
        {Surface::Gravel, {-3.3, -2}, {3, 4}},
        {Surface::Dirt, {-3.4, 2.8}, {2.8, 2.6}},
    };
    // The two long walls list their points in opposite directions but make the same shape, three
    // sides open towards the road. Barriers end at x = 1.35 and the walls begin at 1.6, which
    // leaves 0.25 between them on each side.
    place.walls = {
        {WallKind::SheetMetal, {{-1.6, 5}, {-5.2, 5}, {-5.2, -5}, {-1.6, -5}}},
        {WallKind::Brick, {{1.6, -5}, {5.2, -5}, {5.2, 5}, {1.6, 5}}},
        {WallKind::Barriers, {{-1.35, -5}, {1.35, -5}}},
        {WallKind::Barriers, {{-1.35, 5}, {1.35, 5}}},
    };
    // The pumps are 2 apart, at y = 1.7 and -0.3, and two of the cones stand on the line midway
    // between them, y = 0.7.
    place.props = {
        {Cottage, {{4.42, 1.2, 90}}},
        {FuelTank, {{3.9, 4.5}}},
        {FuelPump, {{2.4, 1.7, 90}, {2.4, -0.3, 90}}},
        {Dumpster, {{4.85, -0.15, 90}}},
        {Wreck, {{-4.4, -1.2, 8}, {-4.35, -2.6, -6}, {3.3, -3.6, 35}}},
        {Van, {{-4.3, -4.3, 14}}},
        {Truck, {{0.2, -5.65, 172}}},
        {Container, {{-4.15, 4.5}}},
        {Shed, {{-4.55, 3.62}}},
        {Tyres, {{4.75, -4.55}, {-2, -4.6}}},
        {Barrel, {{4.9, 4.1}, {4.85, 2.35}, {2.85, 4.7}, {-4.9, 2.9}}},
        {Cactus, {{-2.9, 1.3}, {-4.3, 0.7}, {4.3, -2.9}}},
        {LampPost, {{1.7, -2.4, 180}, {1.7, 3.1, 180}, {-1.7, 0.3}}},
        {Oil, {{2.9, 1.4}, {2.1, -0.7, 60}, {-3.4, -1.3}, {0.5, -1.9}}},
        {Tracks, {{1.6, -1.9, 55}, {-2.2, -2.3, 160}}},
        {Cone, {{1.9, 0.7}, {2.5, 0.7}, {-0.8, -4.4}, {0.6, -4.5}}},
        {Bones, {{-3.3, 2.6, 30}}},
        {Papers, {{3.3, -1.4}, {3.2, 2.9, 100}}},
        {Tyre, {{-3.2, -3.4}, {4.2, -4.3}}},
    };
    place.scatter = {
        {DryGrass, 50, field},
        {DryBush, 14, field},
        {Pebbles, 18, field},
        {Cracks, 12, field},
    };
    // One energy bonus lies south of both wave lines, at y = -2.1. The other, at y = 2.4, is
    // inside the second trigger, so whoever fetches it has already set off the runners.
    place.things = {
        {foe(Foe::Zombie), {{-0.6, 0.2}, {0.8, 1}, {-2.6, -0.3}}},
        {foe(Foe::Shambler), {{2.2, -1.5}, {-2.6, -1.9}, {3.1, 0.6}, {-2.3, 2.2}}},
        {item(Item::Energy), {{0.9, -2.1}, {3.1, 2.4}}},
        {item(Item::GunAmmo), {{-1, -2.6}, {-2.2, 0.9}, {1.2, 2.2}}},
        {item(Item::PistolAmmo), {{2.4, -2.8}, {-1.2, 2.2}}},
        {item(Item::AmmoCrate), {{-2.2, -3.7}}},
        {item(Item::Bandage), {{3.1, -0.9}, {-3.6, 1.8}}},
    };
    place.waves = {
        {northOf(-1.2), {{Foe::Zombie, {-3.6, 0.2}, 5, 2.2, 1}, {Foe::Zombie, {2.6, 3.5}, 4, 2.5, 3}}},
        {northOf(1.5),
         {{Foe::Runner, {-2.6, 3.5}, 5, 1.5, 2},
          {Foe::Runner, {3.9, -1.7}, 4, 1.8, 4},
          {Foe::Zombie, {-2.6, -1.1}, 4, 2.5, 3}}},
    };
    return place;
}

} // namespace scenes::arenas
