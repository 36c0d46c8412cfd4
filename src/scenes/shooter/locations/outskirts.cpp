/*
 * Describes one place purely as data: tables of ground, walls, props, finds and enemies, which
 * `buildPlace` turns into objects. The origin is the middle of the field, the road runs along x,
 * and north is positive y. The tables are tied together by these numbers alone, so moving a gate
 * means moving its wall ends, the path through it and the things beside it.
 */
#include "scenes/shooter/items.h"
#include "scenes/shooter/locations/locations.h"
#include "scenes/shooter/ordnance.h"
#include "scenes/shooter/places/exit.h"

namespace scenes::locations {

// The last street of a town: gardens and a farm north of the road, a filling station and an army post south of it.
Place outskirts() {
    using enum Prop;
    Place place;
    // As wide as `groundSize` and 2.8 deep, the width of a `Road`. Builder lays no road from these
    // bounds; it reads them to keep strewn props off.
    place.roads = {{{-13.3, -1.4}, {13.3, 1.4}}};
    // One entry is drawn per spot, so trees and pines come up two times in five each, bushes once.
    place.surroundings = {field, {Tree, Tree, Pine, Pine, Bush}};
    // Each row gives a centre and a full size, not corners. The asphalt at y -5.2 is 7.6 long, so
    // it runs from the south wall at -9 to the road's edge at -1.4.
    place.patches = {
        {Surface::Asphalt, {0, -5.2}, {1.9, 7.6}},  {Surface::Slabs, {-4.6, -3.5}, {5.7, 3.8}},
        {Surface::Slabs, {-8.6, 2.6}, {0.65, 2.2}}, {Surface::Slabs, {-3.4, 2.6}, {0.65, 2.2}},
        {Surface::Slabs, {1.8, 2.6}, {0.65, 2.2}},  {Surface::Dirt, {5.4, 4.6}, {1.6, 6.4}},
        {Surface::Dirt, {8.6, 6.2}, {5, 3.6}},      {Surface::Dirt, {-3, 7.6}, {13, 1.3}},
        {Surface::Gravel, {7.4, -5.4}, {7, 5}},     {Surface::Dirt, {-8.4, -7}, {4.4, 2.6}},
    };
    // Each row is a line through its corners, so four corners make three stretches. The outer
    // walls follow `field` and break off where the road and the southern drive leave it, and a row
    // of barriers stands in each break. The garden gaps around x -8.6 and -3.4 are centred on the
    // slab paths, and the army post opens between x 6.2 and 8.2.
    place.walls = {
        {WallKind::Planks, {{-12, 1.6}, {-12, 9}, {12, 9}, {12, 1.6}}},
        {WallKind::Concrete, {{12, -1.6}, {12, -9}, {1.2, -9}}},
        {WallKind::Planks, {{-1.2, -9}, {-12, -9}, {-12, -1.6}}},
        {WallKind::Barriers, {{-12, -1.35}, {-12, 1.35}}},
        {WallKind::Barriers, {{12, -1.35}, {12, 1.35}}},
        {WallKind::Barriers, {{-0.95, -9}, {0.95, -9}}},
        // Gardens
        {WallKind::Planks, {{-12, 2}, {-9.3, 2}}},
        {WallKind::Planks, {{-7.9, 2}, {-6, 2}, {-6, 5.6}}},
        {WallKind::Hedge, {{-5.7, 2}, {-4.1, 2}}},
        {WallKind::Hedge, {{-2.7, 2}, {-0.8, 2}, {-0.8, 5.4}}},
        {WallKind::Brick, {{2.5, 2}, {4.2, 2}, {4.2, 5}}},
        {WallKind::Planks, {{7, 2}, {12, 2}}},
        // The army post
        {WallKind::Concrete, {{3.4, -6.6}, {3.4, -2.4}, {6.2, -2.4}}},
        {WallKind::Concrete, {{8.2, -2.4}, {12, -2.4}}},
        {WallKind::Sandbags, {{6.4, -3.9}, {7.2, -3.6}, {8, -3.9}}},
    };
    // A spot is x and y, then an optional angle and scale: the second Crater is unturned, at scale
    // 0.8.
    place.props = {
        {House, {{-8.8, 4.6}, {1.7, 4.6, 180}}},
        {Cottage, {{-3.4, 4.4}, {10.98, 8.2}, {-4.8, -6.1}}},
        {Shed, {{-11.35, 8.45}, {7.6, 8.45}}},
        {VegetableBed, {{-10.9, 3.4, 90}, {-7.2, 6.6}, {-2.2, 6.4}, {9.2, 3.2}, {10.9, 3.2}, {9.2, 4.3}, {10.9, 4.3}}},
        {Haystack, {{8.2, 6.4}, {9.6, 6}, {11.4, 6.6}}},
        {Well, {{3.4, 6.8}, {-4.8, 6.6}}},
        {Tree,
         {{-11.2, 6},
          {-6.9, 3},
          {-1.7, 3},
          {0.2, 7.9},
          {-5.6, 8.4},
          {3.4, 8.4},
          {-10.6, -3.2},
          {-9, -4.4},
          {-11.3, -8.3},
          {2, -3.2},
          {-2.2, -8.2},
          {6.6, 3.4}}},
        {Pine, {{-11.3, -5.4}, {-7.2, -8.4}, {2.1, -6}}},
        {Bush,
         {{-9.6, 2.5},
          {-7.6, 2.5},
          {-4.6, 2.7},
          {0, 2.6},
          {3.6, 2.6},
          {-8, -2.4},
          {1.6, -4.6},
          {-3.4, -8.5},
          {-10, 8.4},
          {-1.6, 8.5},
          {-6.2, -7.6}}},
        {FuelPump, {{-5.6, -3.2}, {-3.6, -3.2}}},
        {FuelTank, {{-6.9, -5.9, 90}}},
        {Dumpster, {{-3.5, -6.3, 90}}},
        {Bus, {{-6.4, 0.5, -14}}},
        {Wreck, {{-10, -0.6, 8}, {2.8, 0.7, 170}, {0.45, -4.7, 80}, {8.6, 0.6, 25}, {-2.2, -4.6, 60}}},
        {Van, {{5.4, -0.7, -10}}},
        {Barracks, {{10.7, -8.3}, {8.2, -8.3}}},
        {Tent, {{11.4, -5.6, 90}, {-9.4, -8.4}}},
        {Watchtower, {{11.45, -2.95}, {3.95, -2.95}}},
        {Truck, {{5.2, -8.5}}},
        {Helipad, {{7.4, -5.8}}},
        {ArmyCrate, {{11.6, -4.1}, {11.6, -6.75}, {3.75, -5, 90}}},
        {Campfire, {{-8.6, -7}}},
        {FireBarrel, {{6, -3}, {-1.5, -1.9}}},
        {Barrel, {{-6.4, -6.9}, {6.8, 8.7}, {-10.55, 8.7}}},
        {LampPost, {{-9.8, -1.7, 90}, {-4.9, 1.65, -90}, {1.4, -1.7, 90}, {4.8, 1.65, -90}, {9.8, -1.7, 90}}},
        {Tracks, {{5.4, 3.4, 90}, {6.6, 6.2, 30}, {7.2, -2, 95}, {-2.6, -2, 30}}},
        {Puddle, {{5.2, 6}, {-6.4, 7.7}, {1.2, 0.4, 10}}},
        {Oil, {{-5.4, -2.6}, {-3.8, -3.8}, {5, -7.6}}},
        {Crater, {{6.9, -0.4}, {9.4, -4.4, 0, 0.8}}},
        {Cone, {{6.4, -1.8}, {8, -1.8}, {-11.4, 0.9}, {11.4, -0.9}}},
    };
    // The counts are tries, not results: a prop that keeps off paving is dropped when its spot
    // lands there. Changing a count also shifts the random sequence for whatever is rolled
    // afterwards.
    place.scatter = {
        {Grass, 320, field},
        {Flowers, 110, field},
        {Pebbles, 40, field},
        {Cracks, 22, {{-12, -1.2}, {12, 1.2}}},
        {Papers, 12, {{-12, -5}, {12, 2}}},
        {Tyre, 6, {{-8, -5}, {0, 0}}},
    };
    // The recipe of a row is built anew at each spot, so each find gets its own set of candidates.
    // Three of the exits stand 0.8 inside the barriers.
    place.things = {
        {shooterExit(), {{0, -8.2}, {-11.2, 0.2}, {11.2, 0.2}, {5.4, 8.2}}},
        {commonFind(),
         {{-10.6, 5},
          {-7, 4.8},
          {-5.1, 4.2},
          {-1.6, 4.6},
          {3.4, 4.2},
          {-8.6, 8.3},
          {10, 5.3},
          {-7.9, -7.8},
          {-5, -7.6},
          {4.4, -4.4},
          {-11.2, -2.3},
          {1.8, 6.2}}},
        {rareFind(), {{10.4, -6.9}, {9.2, 8.3}, {-11.2, 7.3}, {-10.6, -7}}},
        {boost(), {{0, 0}, {-4.6, -4.4}, {7.4, -5.8}, {-3.2, 7.6}, {7.6, 4.6}}},
        {item(Item::AmmoCrate),
         {{-1.5, -6.8},
          {-6.9, -4.4},
          {-8, -1.2},
          {-4.6, 5.5},
          {0, 5.8},
          {3.9, -6},
          {9.4, -3},
          {7.4, 2.6},
          {10.6, -4.4},
          {-10, 6.6}}},
        {item(Item::MedicineCrate), {{1.4, -7.4}, {-3.9, -5.1}, {-7.3, 5.4}, {9.6, -7.3}, {6.6, 7.4}}},
        {item(Item::PistolAmmo), {{0, -3.6}, {-8.6, 2.6}, {4.4, 0.6}, {1.8, 7.4}}},
        {item(Item::HeavyAmmo), {{5.2, -6.6}}},
        {liveMine(), {{4.9, -5.4}, {9.2, -5.8}}},
        {foe(Foe::Zombie), {{-0.6, -1}, {1, 0}, {-2.8, 0.4}}},
        {foe(Foe::Gunner), {{7.2, -4.5}, {10.2, -5.8}}},
    };
    // The empty trigger area means that no trigger object is made for this single wave. The caps
    // of its twelve sources add up to 63 enemies, besides the five placed above.
    place.waves = {
        {{},
         {endless(Foe::Zombie, {-5.2, 3.3}, 2.2, 7), endless(Foe::Zombie, {3.2, -1.4}, 2.2, 7),
          endless(Foe::Shambler, {-7.8, -3.4}, 1.8, 8), endless(Foe::Zombie, {-10.2, 0.9}, 3, 5),
          endless(Foe::Runner, {5.4, 5}, 3.5, 4), endless(Foe::Zombie, {-9, 7.2}, 3, 6),
          endless(Foe::Shambler, {-0.9, 6.8}, 1.8, 8), endless(Foe::Zombie, {8.2, 5.2}, 3, 6),
          endless(Foe::Runner, {-9.8, -5.8}, 4, 4), endless(Foe::Rifleman, {5.8, -5}, 9, 2),
          endless(Foe::Zombie, {9.8, -0.6}, 3, 5), endless(Foe::Armoured, {9, 7.3}, 20, 1)}},
    };
    return place;
}

} // namespace scenes::locations
