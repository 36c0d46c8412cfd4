#include "scenes/shooter/arenas/arenas.h"
#include "scenes/shooter/items.h"
#include "scenes/shooter/ordnance.h"

namespace scenes::arenas {

// A snowed-in checkpoint. There are more of them than one gun can hold, but its turrets still work.
Place vrell() {
    using enum Prop;
    Place place;
    place.roads = {roadAt(0)};
    place.surroundings = {field, {SnowPine, SnowPine, SnowRock}};
    place.patches = {
        {Surface::Slabs, {-3.4, -2.6}, {3.2, 2.85}},
        {Surface::Gravel, {3.3, 1.2}, {2.6, 2.6}},
    };
    place.walls = {
        {WallKind::SnowPines, {{-1.9, 5.2}, {-5.4, 5.2}, {-5.4, -5.2}, {-1.9, -5.2}}},
        {WallKind::SnowPines, {{1.9, 5.2}, {5.4, 5.2}, {5.4, -5.2}, {1.9, -5.2}}},
        {WallKind::Barriers, {{-1.7, -5}, {1.7, -5}}},
        {WallKind::Barriers, {{-1.7, 5}, {1.7, 5}}},
        {WallKind::Sandbags, {{-2.4, -1.3}, {-1.6, -1.1}, {-1.1, -1.5}}},
        {WallKind::Sandbags, {{1.1, -1.5}, {1.6, -1.1}, {2.4, -1.3}}},
        {WallKind::Sandbags, {{1.3, 2.1}, {1.9, 2.4}, {2.5, 2.1}}},
    };
    place.props = {
        {Barracks, {{-4.45, -2.7, 90}}},
        {Watchtower, {{4.6, -4.4}, {-4.6, 4.4}}},
        {Tent, {{4.55, -2.6, 90}}},
        {Truck, {{0.1, -5.65, 6}, {4.6, 1.1, 93}}},
        {ArmyCrate, {{-3.5, -3.75, 90}, {3.9, -4.7}}},
        {FireBarrel, {{-2.6, -3.4}, {2.9, -3.2}}},
        {Barrel, {{4.85, -0.1}, {4.55, -0.1}}},
        {SnowRock, {{-3.6, 1.2}, {3.9, 4.5}}},
        {SnowPine, {{-4.7, 0}}},
        {DeadTree, {{-2.4, 2.4}, {3, -0.3}}},
        {LampPost, {{-1.7, 0.6}, {1.7, -4, 180}}},
        {Tracks, {{0.5, -3, 88}, {-0.4, 1, 94}, {2.4, 0.6, 20}}},
        {Crater, {{-0.8, 0.3, 0, 0.8}, {2.9, 3.1}}},
        {Pallet, {{-3.1, -1.8, 80}}},
        {Cone, {{-0.6, -1.3}, {0.6, -1.3}}},
    };
    place.scatter = {
        {Snowdrift, 16, field},
        {DryGrass, 26, field},
        {DryBush, 10, field},
        {Pebbles, 8, field},
    };
    place.things = {
        {standingTurret(), {{-1.75, -1.7}, {1.75, -1.7}, {1.9, 1.8}}},
        {foe(Foe::Zombie),
         {{-0.5, 2.2}, {-0.2, 2.9}, {-2.6, 0.9}, {-3.2, 2.9}, {-3.9, 2.3}, {-1.9, 3.5}, {3.2, 3.6}, {2.2, 4.1}}},
        {foe(Foe::Armoured), {{-1.6, 4.3}}},
        {item(Item::AmmoCrate), {{-3.3, -2.8}, {3.7, 1.8}}},
        {item(Item::MedicineCrate), {{3.6, -2.2}}},
        {item(Item::GunAmmo), {{0, -2.2}, {0.9, 1.4}, {-2.6, -0.2}}},
        {item(Item::PistolAmmo), {{-0.8, -3.8}, {2.6, 1.2}}},
        {item(Item::Bandage), {{0.8, -3.8}, {1.3, 0.8}}},
        {item(Item::SpareTurret), {{0, 0.6}}},
        {item(Item::Aiming), {{-2.5, -2.4}}},
    };
    // Its turrets cover the whole checkpoint, so the first wave comes at once, and they have rounds enough to hold it
    // off a hero who fights beside them, not one who only waits.
    place.waves = {
        {{},
         {{Foe::Zombie, {-3.3, 0.1}, 14, 0.8, 2},
          {Foe::Zombie, {3.6, -0.9}, 12, 0.9, 5},
          {Foe::Runner, {-1.9, 1.6}, 8, 1.2, 8}}},
        {northOf(1),
         {{Foe::Zombie, {-3.2, 3.9}, 16, 0.7, 3},
          {Foe::Runner, {4.2, 3.2}, 10, 1, 4},
          {Foe::Armoured, {2.1, 3.5}, 3, 4, 6}}},
        // A patrol comes up the road behind whoever lingers at the gate, and backs up against the barrier to reload.
        {{}, {{Foe::Gunner, {0, -4.5}, 2, 15, 40}}},
    };
    return place;
}

} // namespace scenes::arenas
