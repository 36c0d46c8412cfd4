/*
 * Builds the army base's Place, with its road at x = 1 and a walled yard on the western side.
 * Walls, sandbags and shooters are placed as sets, so the lists of walls and things have to be
 * edited together. Two waves then add foes on both sides of the lines that release them.
 */
#include "scenes/shooter/arenas/arenas.h"
#include "scenes/shooter/items.h"

namespace scenes::arenas {

// An army base whose garrison still shoots. Its walls and containers are the cover on the way to the motor pool.
Place zize() {
    using enum Prop;
    Place place;
    place.roads = {roadAt(1)};
    place.surroundings = {field, {Boulder, DeadTree, DryBush, Rock, Cactus}};
    place.patches = {
        {Surface::Slabs, {-3.1, 1.3}, {3.8, 4.75}},
        {Surface::Slabs, {3.9, -2.9}, {2.4, 2.85}},
        {Surface::Gravel, {3.8, 2}, {2.4, 4}},
        {Surface::Dirt, {-3, -3.2}, {3.4, 2.4}},
    };
    // The inner concrete starts on the west wall, runs 4 east along y = -1.3 and then 2.8 north,
    // to y = 1.5. It shuts the yard off from the south and from the road, so the way in is round
    // its north end; carrying it up to y = 5 would seal in the foes there, who all have to die.
    place.walls = {
        {WallKind::Concrete, {{-0.6, 5}, {-5.2, 5}, {-5.2, -5}, {-0.6, -5}}},
        {WallKind::Concrete, {{2.6, 5}, {5.2, 5}, {5.2, -5}, {2.6, -5}}},
        {WallKind::Barriers, {{-0.35, -5}, {2.35, -5}}},
        {WallKind::Barriers, {{-0.35, 5}, {2.35, 5}}},
        {WallKind::Concrete, {{-5.2, -1.3}, {-1.2, -1.3}, {-1.2, 1.5}}},
        {WallKind::Sandbags, {{0.1, 2.3}, {0.6, 2}, {1.2, 2.1}}},
        {WallKind::Sandbags, {{2.9, 0.9}, {3.5, 0.6}, {4.1, 0.8}}},
        {WallKind::Sandbags, {{-3.4, -2.6}, {-3.2, -3.3}}},
    };
    place.props = {
        {Barracks, {{-3.9, 4.3}, {4.5, 3.7, 90}}},
        {Watchtower, {{-4.65, -4.45}, {4.65, -4.45}}},
        {Tent, {{-4.5, -1.85}}},
        {Container, {{4.72, -0.6, 90}, {1.6, -0.9, 4}}},
        {Truck, {{1, 5.65, 175}}},
        {Van, {{0.9, -5.6, -8}}},
        {FuelTank, {{-4.72, -0.38, 90}}},
        {Barrier, {{-0.5, -2.1, 15}, {1.9, 3.4, -10}}},
        {ArmyCrate, {{-1.65, -1.62}, {-2.25, -1.62}, {-4.8, 3.5}}},
        {Barrel, {{-4.9, 0.6}, {3.7, 4.7}, {-0.9, -4.7}}},
        {FireBarrel, {{2.7, -1.9}}},
        {Helipad, {{3.85, -2.8}}},
        {LampPost, {{-0.7, 0.2}, {2.7, 2.2, 180}}},
        {Crater, {{0.4, 0.6}, {-1.9, -3.4, 0, 0.8}}},
        {Oil, {{-3.4, 0}, {-2.2, 2.6}}},
        {Tracks, {{-0.6, 2.7, 170}, {-2.4, 2.2, 55}}},
        {Papers, {{-3.8, 2.6}, {-2.6, -2.2}}},
        {Bones, {{-2, -4.2}}},
    };
    place.scatter = {
        {DryGrass, 40, field},
        {DryBush, 10, field},
        {Pebbles, 22, field},
        {Cracks, 18, field},
    };
    // Three of the riflemen belong to the sandbags: those at (0.7, 2.7) and (3.6, 1.3) stand about
    // 0.7 north of their lines, and the one at (-4.3, -3.1) about 1 west of his. Four of the
    // fourteen foes are south of y = -0.2 and can be met before the first wave.
    place.things = {
        {foe(Foe::Rifleman), {{0.7, 2.7}, {3.6, 1.3}, {-4.3, -3.1}, {-3.9, 2.4}, {-1.8, 4.3}}},
        {foe(Foe::Gunner), {{-3.7, -0.5}, {2.9, 4.3}}},
        {foe(Foe::Zombie), {{-2.4, -2.6}, {3.4, -1.2}, {-0.2, 1.2}, {2.2, 1.2}, {-1.8, 2.4}, {-4.2, 1.4}, {0.6, 3.9}}},
        {item(Item::AmmoCrate), {{2.9, -4.4}, {-0.75, -0.8}}},
        {item(Item::MedicineCrate), {{-3.7, -4.55}, {4.75, 1.4}}},
        {item(Item::GunAmmo), {{0.1, -3.4}, {1.6, 0.2}, {-0.6, 3.2}}},
        {item(Item::PistolAmmo), {{3.8, -2.8}, {2.6, 2.9}}},
        {item(Item::Bandage), {{1.6, -1.7}, {0.2, -0.4}, {-1.6, 3.3}}},
        {item(Item::Aiming), {{2, -3.6}}},
    };
    // The second wave's zombies have their point inside the yard, at (-4, 0.6), so its north end
    // has to stay open for them too.
    place.waves = {
        {northOf(-0.2), {{Foe::Zombie, {3.2, 2.8}, 7, 1.8, 2}, {Foe::Runner, {-1.3, -3}, 5, 2.2, 5}}},
        {northOf(1.7),
         {{Foe::Rifleman, {-3.1, 3.1}, 3, 5, 3},
          {Foe::Zombie, {-4, 0.6}, 8, 1.7, 2},
          {Foe::Gunner, {3.1, -0.2}, 2, 7, 6}}},
    };
    return place;
}

} // namespace scenes::arenas
