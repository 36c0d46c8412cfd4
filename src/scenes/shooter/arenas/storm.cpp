/*
 * Returns the Place of the ruined crossroads, built from literal tables that largely mirror one
 * another through the centre. Cover, supplies and foes are spread over all four quarters, and the
 * waves have points both ahead of the hero and behind.
 */
#include "scenes/shooter/arenas/arenas.h"
#include "scenes/shooter/items.h"

namespace scenes::arenas {

// A crossroads town after the bombs: broken walls, craters, and everything at once.
Place storm() {
    using enum Prop;
    Place place;
    place.roads = {roadAt(0)};
    place.surroundings = {field, {DeadTree, Rock, DeadTree, Boulder, DryBush}};
    // `roads` holds the north-south road alone. The street that crosses it is these two asphalt
    // patches, at x = -3.3 and 3.3, so moving the crossing means moving both of them, along with
    // the bus and the truck at its ends.
    place.patches = {
        {Surface::Asphalt, {-3.3, 0}, {3.8, 1.9}},
        {Surface::Asphalt, {3.3, 0}, {3.8, 1.9}},
        {Surface::Slabs, {-3.6, -3.2}, {2.85, 2.85}},
        {Surface::Gravel, {3.4, 3}, {3, 3}},
    };
    // The last two entries are ruined corners inside the field, 1.4 by 0.9 and 0.9 by 1.1. Each
    // has two sides only, so the ground behind it, where a zombie stands, can still be walked
    // into.
    place.walls = {
        {WallKind::Brick, {{-1.6, 5}, {-5.2, 5}, {-5.2, -5}, {-1.6, -5}}},
        {WallKind::Brick, {{1.6, 5}, {5.2, 5}, {5.2, -5}, {1.6, -5}}},
        {WallKind::Barriers, {{-1.35, -5}, {1.35, -5}}},
        {WallKind::Barriers, {{-1.35, 5}, {1.35, 5}}},
        {WallKind::Brick, {{-3.6, -1.7}, {-2.2, -1.7}, {-2.2, -2.6}}},
        {WallKind::Brick, {{2.2, 2.6}, {2.2, 1.7}, {3.3, 1.7}}},
    };
    place.props = {
        {House, {{-3.95, 4.05}, {3.95, -4.05}}},
        {Bus, {{-4.7, 0, 88}}},
        {Truck, {{4.7, 0.1, -94}}},
        {Wreck, {{0.9, -0.6, 40}, {-0.2, -5.6, 5}}},
        {Dumpster, {{-4.75, -4.65}}},
        {FireBarrel, {{-1.8, 1.4}, {1.9, -1.6}}},
        {DeadTree, {{-3.2, 2}, {3.4, -2.1}}},
        {LampPost, {{-1.7, -1.2}, {1.7, 1.2, 180}}},
        {Crater, {{-0.6, 0.8, 0, 1.3}, {-3.4, -3.2}, {3.6, 3.2, 0, 1.2}, {2.6, 0}}},
        {Planks, {{-2.9, -2.4}, {2.9, 2.4, 70}}},
    };
    place.scatter = {
        {Pebbles, 40, field},
        {Cracks, 22, field},
        {Papers, 8, field},
        {DryGrass, 30, field},
    };
    place.things = {
        {foe(Foe::Zombie), {{-1, 0.2}, {-2.6, 0.4}, {2.8, -0.5}, {0.6, 1.4}, {-3, -3}, {3, 3.4}, {-1.9, 2.6}}},
        {foe(Foe::Rifleman), {{-3.9, 0.7}, {3.8, 0.7}, {4.2, 4.2}}},
        {foe(Foe::Gunner), {{-1.6, 4.3}, {-4.3, -2}}},
        {foe(Foe::Armoured), {{1.2, 3.8}}},
        {item(Item::AmmoCrate), {{2.3, -4.5}, {-4.7, 2.6}}},
        {item(Item::MedicineCrate), {{-2.3, -4.5}, {4.7, 2}}},
        {item(Item::GunAmmo), {{0, -1.8}, {-1, 1.8}, {2.9, 0.6}}},
        {item(Item::PistolAmmo), {{-1, -3}, {1.2, 2.2}}},
        {item(Item::Bandage), {{-3, 0}, {2.4, -2.4}}},
        {item(Item::Energy), {{0, 0.6}}},
    };
    // Both points of the first wave, at y = -3.9 and -1.9, lie south of its line at -1.5, so it
    // comes from behind a hero who heads north. The second is split: two points are north of y =
    // 1.2, and the armoured foes' is 2.5 south of it.
    place.waves = {
        {northOf(-1.5), {{Foe::Zombie, {-3.6, -3.9}, 10, 1.4, 2}, {Foe::Runner, {4.2, -1.9}, 8, 1.8, 5}}},
        {northOf(1.2),
         {{Foe::Zombie, {3.4, 4.2}, 12, 1.3, 3},
          {Foe::Rifleman, {-4.2, 1.8}, 3, 6, 4},
          {Foe::Armoured, {2.6, -1.3}, 3, 7, 6}}},
    };
    return place;
}

} // namespace scenes::arenas
