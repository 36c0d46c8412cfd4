/*
 * Fills one Place with fixed data for the desert drop and returns it by value. The walls are drawn
 * around the shared `field`, and both wave triggers are cut from it with `northOf`, so a change to
 * `field` moves the triggers but not the walls, which are typed in as numbers.
 */
#include "scenes/shooter/arenas/arenas.h"
#include "scenes/shooter/items.h"

namespace scenes::arenas {

// The drop has come down in the desert, by the wreck of the last plane that tried to land.
Place airdrop1() {
    using enum Prop;
    Place place;
    place.roads = {roadAt(0)};
    place.surroundings = {field, {Cactus, Boulder, DryBush, Rock}};
    place.patches = {
        {Surface::Dirt, {3.3, 0.4}, {2, 6}, 12},
        {Surface::Gravel, {-3.4, -2.4}, {2.6, 2.6}},
    };
    // The boulder runs stand 0.2 outside `field`, at 5.4 and 5.2 rather than 5.2 and 5. Each is
    // open towards the road from x = 1.8 on its side, and barriers 3.2 long close the ends between
    // them.
    place.walls = {
        {WallKind::Boulders, {{-1.8, 5.2}, {-5.4, 5.2}, {-5.4, -5.2}, {-1.8, -5.2}}},
        {WallKind::Boulders, {{1.8, 5.2}, {5.4, 5.2}, {5.4, -5.2}, {1.8, -5.2}}},
        {WallKind::Barriers, {{-1.6, -5}, {1.6, -5}}},
        {WallKind::Barriers, {{-1.6, 5}, {1.6, 5}}},
    };
    place.props = {
        {Plane, {{3.3, 1.4, 106}}},
        {Boulder, {{-3, 0.6}, {-4.7, -4.5}}},
        {Rock, {{-2.1, -1.2}, {2.3, -2.6}, {-4.2, 2.4}}},
        {Cactus, {{-3.9, -0.9}, {-2.3, 2.5}, {4.3, -3.6}, {2.1, 4.2}}},
        {Tent, {{-4.55, -2.6, 90}}},
        {Campfire, {{-3.3, -2.5}}},
        {ArmyCrate, {{4.3, -0.8, 30}}},
        {FireBarrel, {{4.4, 2.9}}},
        {Crater, {{3.8, -1.8, 0, 1.2}, {3.6, -0.5}}},
        {Scrap, {{2.6, -0.9}, {4.2, -2.6, 80}, {1.9, 0.2, 200}}},
        {Bones, {{-2.5, -3.9, 60}, {-3.4, 3.6}}},
        {Tracks, {{0.3, -2.4, 92}}},
    };
    place.scatter = {
        {DryGrass, 46, field},
        {DryBush, 18, field},
        {Pebbles, 26, field},
    };
    place.things = {
        {foe(Foe::Zombie), {{-0.9, 1.6}, {0.8, 1.9}, {-1.2, 2.9}, {1.2, 3.3}, {-3.6, 1.7}, {2.2, -0.6}}},
        {foe(Foe::Shambler), {{-0.4, 0.4}, {0.7, 0.2}, {-1.9, 0.1}}},
        {foe(Foe::Rifleman), {{-2.8, 4}}},
        {item(Item::GunAmmo), {{-1, -1.4}, {1.3, 0.9}, {-2.2, 1.6}}},
        {item(Item::PistolAmmo), {{1.4, -1.6}, {-0.9, 2.2}}},
        {item(Item::Bandage), {{-3.2, -1.7}, {1.6, 2.7}}},
    };
    // The triggers are nested: a hero who walks north crosses y = -1 before y = 1.4. The first
    // wave's runners have their point at y = -3.4, which is 2.4 behind that first line.
    place.waves = {
        {northOf(-1), {{Foe::Zombie, {-4.1, 1.1}, 6, 1.9, 2}, {Foe::Runner, {3.2, -3.4}, 3, 2.5, 6}}},
        {northOf(1.4), {{Foe::Zombie, {3.5, 4}, 7, 1.8, 2}, {Foe::Runner, {-3.6, 3.1}, 4, 2.2, 5}}},
    };
    return place;
}

} // namespace scenes::arenas
