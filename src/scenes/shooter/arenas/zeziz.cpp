/*
 * Lays out the quarry as a Place whose road runs west of the centre, at x = -2.5. A boulder wall
 * and a single boulder narrow the eastern side to one gap, and the mines, the standing crowd and
 * the waves are all placed with regard to it. Shifting the gap therefore means revisiting those
 * lists as well.
 */
#include "scenes/shooter/arenas/arenas.h"
#include "scenes/shooter/items.h"

namespace scenes::arenas {

// A worked-out quarry. Crowds pour through the gap between the boulders, which is the place for mines.
Place zeziz() {
    using enum Prop;
    Place place;
    place.roads = {roadAt(-2.5)};
    place.surroundings = {field, {Boulder, Boulder, Rock, DeadTree, Cactus}};
    place.patches = {
        {Surface::Gravel, {2.2, 2.6}, {5, 3.6}},
        {Surface::Dirt, {1.8, -2.6}, {4.4, 2.8}},
        {Surface::Gravel, {1.3, 0}, {2, 3}},
    };
    // The outer runs and the barriers are centred on the road: -4.1 and -0.9 average to -2.5. The
    // last entry is the inner wall, whose west end at x = 2.7 is 3 away from the boulder at (-0.3,
    // 0.1) in the props. Those two make the gap, so neither can move alone.
    place.walls = {
        {WallKind::Boulders, {{-0.7, 5.2}, {5.4, 5.2}, {5.4, -5.2}, {-0.7, -5.2}}},
        {WallKind::Boulders, {{-4.3, 5.2}, {-5.4, 5.2}, {-5.4, -5.2}, {-4.3, -5.2}}},
        {WallKind::Barriers, {{-4.1, -5}, {-0.9, -5}}},
        {WallKind::Barriers, {{-4.1, 5}, {-0.9, 5}}},
        {WallKind::Boulders, {{2.7, 0.2}, {5.2, 0.4}}},
    };
    place.props = {
        {Boulder, {{-0.3, 0.1}, {-4.7, 0.5, 0, 1.1}}},
        {Crane, {{3.7, 4.25, 180}}},
        {Truck, {{-3.7, 0.4, 14}}},
        {Bus, {{-2.5, -5.65, -5}}},
        {Container, {{4.1, -4.45}}},
        {Shed, {{4.5, -3.58}}},
        {Crate, {{3.65, -3.8, 20}, {-4.8, -4.6}}},
        {Barrel, {{2.9, -4.65}, {4.85, -2.9}}},
        {FireBarrel, {{0.3, -4.3}}},
        {Rock, {{3.4, -1.6}, {-4.3, 3.4}}},
        {Tyres, {{-4.7, -2.4}}},
        {Cactus, {{-4.55, -1}}},
        {LampPost, {{-0.8, -2, 180}, {-0.8, 2.4, 180}}},
        {Crater, {{1.3, 0.2}, {1.9, -1.2, 0, 0.7}, {-1.7, 1.1, 0, 0.8}}},
        {Tracks, {{0.3, -2.4, 25}, {1.4, 1.4, 95}, {-0.8, 3.2, 10}}},
        {Bones, {{2.2, -3.1, 140}, {3.9, 1.4}}},
        {Pallet, {{2.6, -3.9, 10}}},
        {Cone, {{-1.4, -0.2}, {-2.3, 0.1}}},
    };
    place.scatter = {
        {Pebbles, 46, field},
        {DryGrass, 36, field},
        {DryBush, 12, field},
        {Cracks, 14, field},
    };
    // The six shamblers are packed into the gap, between x = 0.9 and 1.7. Five of the seven mines
    // lie south of y = -0.8, so they can be gathered before the first wave is set off.
    place.things = {
        {foe(Foe::Shambler), {{1, -0.2}, {1.5, 0.3}, {1.1, 0.7}, {1.7, 0.9}, {0.9, 1.3}, {1.4, 1.5}}},
        {foe(Foe::Zombie), {{-2.1, 1.5}, {-1.6, 1.9}, {-2.6, 2.1}, {-1.9, 2.5}, {2.9, 2}, {3.3, 2.4}, {3.6, 1.8}}},
        {item(Item::SpareMine),
         {{-0.6, -2.9}, {1, -3.4}, {2.6, -2.2}, {-3.3, -1.6}, {0.4, -1.3}, {0.3, 2.3}, {-3.2, 2.9}}},
        {item(Item::AmmoCrate), {{-3.5, -3.9}, {4.3, -0.7}}},
        {item(Item::GunAmmo), {{-2.6, -2.2}, {2.4, 1.4}, {-1.3, 3.4}}},
        {item(Item::PistolAmmo), {{1.8, -2.6}, {-3.5, 1.7}}},
        {item(Item::MedicineCrate), {{1.4, -4.4}}},
        {item(Item::Bandage), {{-1.6, 0.6}, {2, 3.4}}},
    };
    // The second wave's shamblers have their point at (3.9, -2.3), south of the inner wall, while
    // the hero who sets them off is north of y = 2.
    place.waves = {
        {northOf(-0.8), {{Foe::Shambler, {2.3, 2.9}, 14, 0.4, 2}, {Foe::Zombie, {-2.9, 3.8}, 8, 0.6, 6}}},
        {northOf(2),
         {{Foe::Shambler, {3.9, -2.3}, 10, 0.5, 2},
          {Foe::Zombie, {4.2, 2.6}, 10, 0.6, 5},
          {Foe::Runner, {-3, -0.9}, 4, 1.5, 8}}},
    };
    return place;
}

} // namespace scenes::arenas
