/*
 * Assembles the farm's Place around a road that is off centre, at x = 3, which leaves the wide
 * western side for the farm and its dirt track. Literal coordinates tie the patches, props and
 * foes to each other. The road's x is given twice, once for the road and once for the cracks in
 * it.
 */
#include "scenes/shooter/arenas/arenas.h"
#include "scenes/shooter/items.h"

namespace scenes::arenas {

// A farm by a country road, and the first minute of the game: open ground, slow zombies in plain view, and a
// dirt track that leads the eye from the road to the car.
Place razudu() {
    using enum Prop;
    Place place;
    place.roads = {roadAt(3)};
    place.surroundings = {field, {Tree, Tree, Pine, Tree, Bush}};
    // The first three patches step north-west from the road, through (0.6, -1.6) and (-1.2, 0.3)
    // to (-3.1, 3), and the three tyre tracks in the props follow the same line.
    place.patches = {
        {Surface::Dirt, {0.6, -1.6}, {3.2, 1.3}, -40}, {Surface::Dirt, {-1.2, 0.3}, {3.6, 1.3}, -52},
        {Surface::Dirt, {-3.1, 3}, {3.4, 3.2}},        {Surface::Dirt, {-0.7, -3.7}, {2.4, 1.7}},
        {Surface::Gravel, {-0.9, 3}, {2.4, 1}},
    };
    place.walls = {
        {WallKind::Planks, {{1.4, 5}, {-5.2, 5}, {-5.2, -5}, {1.4, -5}}},
        {WallKind::Hedge, {{4.9, -5}, {5.2, -5}, {5.2, 5}, {4.9, 5}}},
        {WallKind::Barriers, {{1.65, -5}, {4.7, -5}}},
        {WallKind::Barriers, {{1.65, 5}, {4.7, 5}}},
    };
    // The bus and the van stand past the barriers, at y = -5.6 and 5.65, yet still on the ground,
    // which ends at 6.3. Values go by position, so a spot with a fourth value has to spell out its
    // third, as in the 0 before 0.8.
    place.props = {
        {House, {{-0.9, 4.08}}},
        {Shed, {{-4.55, -4.45}}},
        {Tent, {{-1.5, -4.42, 4}}},
        {Campfire, {{-0.45, -3.6}}},
        {Crate, {{-0.6, -4.68, 12}}},
        {Bus, {{3.3, -5.6, 9}}},
        {Van, {{3.5, 5.65, 168}}},
        {Wreck, {{4.45, -2.9, 80}, {3.9, 2.9, 112}}},
        {Well, {{-1.5, 2.2}}},
        {Haystack, {{-4.7, 0.9}, {-4.75, 0.1, 0, 0.8}}},
        {VegetableBed, {{-3.9, -1.3}, {-3.9, -2.45}}},
        {Tree, {{-4.75, -3.45}, {0.85, 4.55}}},
        {Tyres, {{-4.8, 4.6}}},
        {Barrel, {{-4.9, 4.05}, {-2.3, 4.72}}},
        {LampPost, {{1.35, -1}, {1.35, 2.6}}},
        {Rock, {{-2.2, -1.9}}},
        {Bush, {{0.6, -4.6}, {-2.6, -4.6}, {0.8, 0.9}, {-4.8, 2}, {4.95, 0.2}, {4.95, -4.3}, {-2.55, -2.1, 0, 0.7}}},
        {Tracks, {{0.4, -1.4, 138}, {-1.3, 0.5, -52}, {-2.8, 2.3, 130}}},
        {Cone, {{2.2, -4.45}, {2.9, -4.3}, {3.9, -4.5}, {2.4, 4.5}}},
        {Oil, {{3.9, -2.2}, {-3, 4.2}}},
        {Puddle, {{0.2, 1.9, 20}}},
        {Tyre, {{3.7, -3.7}}},
        {Papers, {{2.9, -3.6}, {0.2, -4.1, 70}}},
        {Pallet, {{-4.6, 3, 15}}},
    };
    // Cracks keep to the road's strip, so their `roadAt(3)` has to change along with the one in
    // `roads`.
    place.scatter = {
        {Grass, 110, field},
        {Flowers, 44, field},
        {Pebbles, 14, field},
        {Cracks, 7, roadAt(3)},
    };
    place.things = {
        {foe(Foe::Shambler), {{3, -0.8}, {0.1, -0.2}, {3.7, 1.1}, {-1.9, -0.4}}},
        {item(Item::GunAmmo), {{0.3, -2.6}, {-0.4, 1.2}}},
        {item(Item::PistolAmmo), {{2.3, 0.6}}},
        {item(Item::Bandage), {{-1.2, -3.3}, {-2.4, 1.2}}},
        {item(Item::AmmoCrate), {{0.6, 3.2}}},
        {item(Item::Coins), {{2.6, 1.8}, {-3, -0.4}}},
    };
    // The 0 before `Foe::Zombie` has to stay, since it holds the place that lets the second kind
    // land in the last field. One point of the second wave, (-1.3, -1.3), lies 2.5 south of its
    // line, behind a hero who has just crossed it.
    place.waves = {
        {northOf(-1.3),
         {{Foe::Shambler, {-2.9, 0.4}, 3, 4.5, 2, 0, Foe::Zombie},
          {Foe::Shambler, {0.3, 2.6}, 3, 4.5, 4, 0, Foe::Zombie}}},
        {northOf(1.2),
         {{Foe::Shambler, {-3.9, 1.9}, 3, 4, 5, 0, Foe::Zombie},
          {Foe::Shambler, {-1.3, -1.3}, 3, 4, 7, 0, Foe::Zombie}}},
    };
    return place;
}

} // namespace scenes::arenas
