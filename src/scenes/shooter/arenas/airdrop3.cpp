/*
 * Describes the airstrip as one Place, returned by value. Concrete runs exactly along the edge of
 * `field`, and guards, cover and supplies are set by hand inside it. The two waves are tied to
 * lines across the field rather than to the standing foes.
 */
#include "scenes/shooter/arenas/arenas.h"
#include "scenes/shooter/items.h"

namespace scenes::arenas {

// The drop has come down on an airstrip, whose guards have not stood down.
Place airdrop3() {
    using enum Prop;
    Place place;
    place.roads = {roadAt(0)};
    place.surroundings = {field, {Tree, Pine, Bush, Rock}};
    // The second slab patch has the same point as the helipad in the props, (3.4, -2.4), and the
    // first is within 0.1 of the plane's. Move each pair together.
    place.patches = {
        {Surface::Slabs, {-3.4, 1.5}, {3.4, 4.75}},
        {Surface::Slabs, {3.4, -2.4}, {2.85, 2.85}},
        {Surface::Gravel, {3.4, 2.6}, {2.8, 3}},
    };
    // The short sandbag line is cover for the rifleman at (2.6, 2.2), about 0.7 north of it.
    place.walls = {
        {WallKind::Concrete, {{-1.6, 5}, {-5.2, 5}, {-5.2, -5}, {-1.6, -5}}},
        {WallKind::Concrete, {{1.6, 5}, {5.2, 5}, {5.2, -5}, {1.6, -5}}},
        {WallKind::Barriers, {{-1.35, -5}, {1.35, -5}}},
        {WallKind::Barriers, {{-1.35, 5}, {1.35, 5}}},
        {WallKind::Sandbags, {{1.9, 1.9}, {2.4, 1.5}, {3.1, 1.6}}},
    };
    place.props = {
        {Plane, {{-3.4, 1.6, 80}}},
        {Barracks, {{4.5, 3.7, 90}}},
        {Watchtower, {{-4.65, -4.45}}},
        {FuelTank, {{-4.72, -2.2, 90}}},
        {Container, {{4.15, 0}}},
        {Helipad, {{3.4, -2.4}}},
        {Barrier, {{-1.9, -1.4, 20}, {1.1, -0.6, -12}}},
        {ArmyCrate, {{4.8, -4.7}, {4.2, -4.7}}},
        {Barrel, {{-4.9, -1.2}, {-4.9, 4.7}, {-4.58, 4.72}}},
        {LampPost, {{-1.7, -3}, {1.7, 3.4, 180}}},
        {Oil, {{-3, -0.4}, {-3.9, -2.4}}},
        {Cone, {{-1.9, 3.9}, {-1.9, 0.2}, {2, -3.9}}},
    };
    place.scatter = {
        {Grass, 50, field},
        {Pebbles, 16, field},
        {Cracks, 16, field},
    };
    // All ten foes stand north of y = -1, the first wave's line; the nearest is at y = -0.9. One
    // spot of each item lies south of it, within reach before that wave.
    place.things = {
        {foe(Foe::Zombie), {{-0.9, 1}, {0.6, 1.6}, {-2.4, -0.4}, {2.6, -0.9}, {-1.2, 3.2}, {-4.3, 3.4}}},
        {foe(Foe::Rifleman), {{2.6, 2.2}, {-2.3, 4.3}, {-4.4, 0.2}}},
        {foe(Foe::Gunner), {{3.2, 4.2}}},
        {item(Item::GunAmmo), {{-1, -2.2}, {0.2, 0.4}, {2.4, 0.7}}},
        {item(Item::PistolAmmo), {{3.4, -2.4}, {-1.6, 2}}},
        {item(Item::Bandage), {{-3.2, -2.6}, {1.3, 2.6}}},
    };
    place.waves = {
        {northOf(-1), {{Foe::Zombie, {3.2, 3.2}, 7, 1.8, 2}, {Foe::Runner, {-3.2, -3.7}, 4, 2.2, 6}}},
        {northOf(1.4), {{Foe::Zombie, {-4.2, 4}, 7, 1.8, 2}, {Foe::Rifleman, {4.4, 1.2}, 2, 6, 4}}},
    };
    return place;
}

} // namespace scenes::arenas
