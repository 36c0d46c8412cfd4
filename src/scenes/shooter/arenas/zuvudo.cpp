/*
 * Describes one arena as a `Place` and returns it by value. The function spawns nothing itself:
 * props, litter and waves are rows of data, while `foe` and `item` supply templates that are
 * paired with the points where they belong. Every point uses the same coordinates, so walls,
 * props, foes and waves have to be moved together when the route changes.
 */
#include "scenes/shooter/arenas/arenas.h"
#include "scenes/shooter/items.h"

namespace scenes::arenas {

// A smugglers' dock. The car stands a few steps from the start, but the way to it goes all around the containers.
Place zuvudo() {
    using enum Prop;
    Place place;
    place.roads = {roadAt(-3)};
    place.surroundings = {field, {SnowPine, SnowRock, SnowPine, DeadTree}};
    // Read as centre and size, the three patches stack from south to north on the right-hand side:
    // slabs from y = -4.9 to -1.3, gravel from -1.2 to 1.8, slabs from about 1.98 to 4.83.
    place.patches = {
        {Surface::Slabs, {3.1, -3.1}, {3.8, 3.6}},
        {Surface::Slabs, {2, 3.4}, {5.7, 2.85}},
        {Surface::Gravel, {3, 0.3}, {3.4, 3}},
    };
    // The two brick walls leave an opening from x = -4.6 to -1.4 at both ends, centred on the -3
    // given to `roadAt`. The barriers at y = 5 and y = -5 close those openings, so a change to the
    // road means moving all of these.
    place.walls = {
        {WallKind::Brick, {{-1.4, 5}, {5.2, 5}, {5.2, -5}, {-1.4, -5}}},
        {WallKind::Brick, {{-4.6, 5}, {-5.2, 5}, {-5.2, -5}, {-4.6, -5}}},
        {WallKind::Barriers, {{-4.35, -5}, {-1.65, -5}}},
        {WallKind::Barriers, {{-4.35, 5}, {-1.65, 5}}},
        {WallKind::Sandbags, {{2.2, -1.9}, {2.9, -1.7}}},
    };
    // The first three containers stand 1.9 apart along x = 0.4 and split the left side from the
    // right. The van and the bus stand beyond the barriers, at y = -5.6 and 5.65.
    place.props = {
        {Container, {{0.35, -2.7, 90}, {0.4, -0.8, 90}, {0.4, 1.1, 90}, {1.7, 1.6}, {4.15, -0.9}, {4.15, 4.5}}},
        {Cottage, {{-0.25, -4.22}}},
        {Wreck, {{-4.3, -1.2, 70}, {-2.2, 1.2, -20}}},
        {Van, {{-3.1, -5.6, 5}}},
        {Bus, {{-3, 5.65, 176}}},
        {Crate, {{0.9, -4.68}, {0.92, -4.25, 10}, {4.88, -0.28}, {2.95, 4.68, -8}, {-0.3, -1.9, 5}}},
        {Dumpster, {{-0.35, 0.5, 90}}},
        {FireBarrel, {{-1, -2.6}, {1.4, -2.6}, {0.9, 4.5}}},
        {Barrel, {{4.9, -4.7}, {4.9, -4.38}, {4.9, 3.9}}},
        {Tyres, {{-4.75, 4.55}}},
        {SnowRock, {{-4.75, 2.2}}},
        {LampPost, {{-1.3, -0.6, 180}, {-1.3, 3, 180}, {5, 1.8, 180}}},
        {Pallet, {{1.5, 0.6, 8}, {2.2, 4.4}, {4.7, -2.6}}},
        {Oil, {{2.6, -3.4}, {1.4, 3.2}}},
        {Tracks, {{-2.6, -2, 85}, {-0.8, 3.2, 20}, {3.7, 1.6, 100}}},
        {Planks, {{-0.6, 2.2, 40}}},
        {Papers, {{3.9, -2.9}}},
    };
    place.scatter = {
        {Snowdrift, 12, field},
        {DryGrass, 24, field},
        {Cracks, 10, field},
        {Scrap, 4, field},
    };
    // Each row builds one template for all its points. Left of x = 0 no foe stands below y = -0.3,
    // yet ammunition and a mine lie there.
    place.things = {
        {foe(Foe::Zombie),
         {{-3.2, -0.3},
          {-2.4, 0.2},
          {-1.3, 0.9},
          {-3.6, 1.6},
          {-2.9, 2.6},
          {-1, 3.9},
          {0.3, 3.1},
          {1.7, 2.8},
          {3.6, 2.4},
          {2.4, 0.5},
          {3.4, 0.3}}},
        {foe(Foe::Runner), {{-3.8, 3.4}, {2.2, 3.6}, {4.4, 1.1}}},
        {foe(Foe::Rifleman), {{-2.2, 4.2}, {4.4, 3.4}, {1.4, 0.1}}},
        {foe(Foe::Gunner), {{2.4, -2.5}, {4.3, -3.2}}},
        {foe(Foe::Armoured), {{0.9, 3.7}, {3.4, -2.6}}},
        {item(Item::AmmoCrate), {{-4.7, -3.6}, {-0.4, 4.6}, {1, 0.9}}},
        {item(Item::MedicineCrate), {{-4.7, 0.6}, {4.75, 2.7}}},
        {item(Item::GunAmmo), {{-2.6, -2.2}, {-1, 2}, {3.2, 3}, {2, -0.6}}},
        {item(Item::PistolAmmo), {{-1, -1.2}, {3.9, 0.8}}},
        {item(Item::HeavyAmmo), {{1.6, 3.9}}},
        {item(Item::Bandage), {{-3.4, 3}, {0.4, 2.6}, {3.1, 0.9}}},
        {item(Item::Energy), {{-0.6, 3.2}}},
        {item(Item::SpareMine), {{-3.6, -2.6}, {3.4, 1.7}}},
        {item(Item::SpareTurret), {{2.6, 2.6}}},
    };
    // The leading rectangles follow the route: upper left, upper right, then lower right. A foe's
    // point may lie outside its own, as the first runner's y = -3.4 does.
    place.waves = {
        {{{-5.2, -0.8}, {0, 5}}, {{Foe::Zombie, {-3.3, 4}, 8, 1.5, 2}, {Foe::Runner, {-3.7, -3.4}, 5, 2, 5}}},
        {{{0, 2}, {5.2, 5}},
         {{Foe::Zombie, {3.8, 3.5}, 8, 1.4, 2},
          {Foe::Runner, {-1.9, 2.5}, 6, 1.8, 4},
          {Foe::Rifleman, {4.3, 0.2}, 2, 6, 5}}},
        {{{0.8, -5}, {5.2, 0}},
         {{Foe::Zombie, {1.7, -3.5}, 8, 1.3, 2},
          {Foe::Armoured, {4.3, -1.8}, 2, 6, 4},
          {Foe::Runner, {3.4, 1.1}, 5, 2, 6}}},
    };
    return place;
}

} // namespace scenes::arenas
