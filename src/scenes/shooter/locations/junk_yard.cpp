/*
 * Describes the junk yard as a `Place` and returns it by value. Ground, walls and props lay out
 * the lanes, and the rows after them put exits, finds, supplies and enemies into the space that is
 * left. A single wave with ten endless sources spreads enemies over the whole yard. The lists
 * share coordinates but not checks, so a wall or prop that is moved has to be compared by hand
 * with the points around it.
 */
#include "scenes/shooter/items.h"
#include "scenes/shooter/locations/locations.h"
#include "scenes/shooter/places/exit.h"

namespace scenes::locations {

// Lanes of crushed cars around a crane, with the gate in the south and the best finds in the far corners.
Place junkYard() {
    using enum Prop;
    Place place;
    // The road is given by two corners, 2.8 wide and centred on x = 0. It enters through the gate
    // at y = -9 and ends at y = -2, near the first shamblers.
    place.roads = {{{-1.4, -10.3}, {1.4, -2}}};
    place.surroundings = {field, {ScrapHeap, DeadTree, CrushedCars, Tyres, ScrapHeap, Boulder}};
    // Unlike a tiled floor, these patches overlap: read as centre and size, the first gravel
    // reaches x = -4.5 and the dirt to its west begins at -11.5 and runs on to -2.5.
    place.patches = {
        {Surface::Gravel, {0, 0}, {9, 7}},       {Surface::Dirt, {-7, 0}, {9, 2.2}},
        {Surface::Dirt, {7.5, 0.4}, {8, 2.2}},   {Surface::Dirt, {0, 5.6}, {2.6, 6}},
        {Surface::Gravel, {-8, -6}, {6, 4}},     {Surface::Dirt, {7, -5.6}, {7, 4}},
        {Surface::Dirt, {-7.5, 6}, {7, 3.6}},    {Surface::Gravel, {8, 6}, {6, 4}},
        {Surface::Slabs, {0, -1.2}, {5.7, 1.9}}, {Surface::Slabs, {-3.7, -7.4}, {3.8, 2.85}},
        {Surface::Rubble, {0, -2.35}, {3.2, 1}},
    };
    // The sheet metal is one line that runs round the yard from x = -1.6 to x = 1.6 and leaves the
    // gate open; the barriers stand in that gap. The junk walls near y = -3 leave three ways
    // between south and middle: x = -7.6 to -5.6, -3 to 3, and 7 to 9.2. Closing one changes how
    // both the hero and the enemies get about.
    place.walls = {
        {WallKind::SheetMetal, {{-1.6, -9}, {-12, -9}, {-12, 9}, {12, 9}, {12, -9}, {1.6, -9}}},
        {WallKind::Barriers, {{-1.35, -9}, {1.35, -9}}},
        {WallKind::Junk, {{-11.8, -2.6}, {-7.6, -2.6}}},
        {WallKind::Junk, {{-5.6, -3.4}, {-3, -3.4}}},
        {WallKind::Junk, {{3, -3}, {7, -2.6}}},
        {WallKind::Junk, {{9.2, -2.4}, {11.8, -2.4}}},
        {WallKind::Junk, {{-9.4, 2.8}, {-4.2, 3.2}}},
        {WallKind::Junk, {{-2.6, 5}, {-2.6, 8.8}}},
        {WallKind::Junk, {{3, 3.4}, {3, 6.2}}},
        {WallKind::Junk, {{5.6, 3}, {9.6, 3}}},
        {WallKind::Junk, {{-6.8, -6.2}, {-6.8, -8.8}}},
    };
    // Props are grouped by kind, so neighbours in the yard may be far apart in this list. Where a
    // fourth number is wanted, as in the larger scrap heaps, the third has to be written out even
    // when it is 0. Tracks are laid through the side openings of the southern junk walls, at x =
    // -6.6 and 8.1, and should follow them if they move.
    place.props = {
        // The office by the gate
        {Cottage, {{-4.4, -8.2}}},
        {Dumpster, {{-3.1, -8.65}}},
        {Van, {{-5.7, -6.1, 70}}},
        {LampPost, {{-1.8, -6.2}, {1.8, -3.8, 180}, {-1.9, 2.6}, {5, 1.6, 180}}},
        // The middle of the yard
        {Crane, {{0.2, 1.7, -25}}},
        {ScrapHeap,
         {{2.2, 0.4},
          {-11, -8, 0, 1.3},
          {-9.6, -8.3},
          {11, 8, 0, 1.3},
          {9.6, 8.4},
          {-11.2, 4.6},
          {6, -7, 0, 1.2},
          {7.2, -7.6},
          {-6.4, 6.2},
          {11.2, -3.5},
          {0.9, 8.3}}},
        {CrushedCars, {{-3.4, 0.6, 80}, {6.8, 6.2, 20}}},
        {Container, {{11.5, -7.95, 90}, {10.7, -7.95, 90}, {-10.95, 8.5}, {-9.05, 8.5}, {4.2, 8.5}}},
        {Bus, {{-8.4, -0.6, 12}, {3.6, -8.45, 3}}},
        {Truck, {{8.6, -0.4, 160}}},
        {Plane, {{8.9, -5, 20}}},
        {FuelTank, {{-11.5, -4.4, 90}}},
        {Shed, {{-3.6, 8.45}}},
        {Wreck,
         {{-9.2, -5.4, 30},
          {3.4, -5.4, 110},
          {-5.4, -1.2, 140},
          {5.2, -0.9, 60},
          {-8.8, 5.6, 100},
          {0.6, 5.4, 75},
          {9.8, 5.2, 130},
          {-4.4, 5.4, 20},
          {10.9, 1.6, 10}}},
        {Tyres,
         {{2, -8.55}, {-2.2, -4.6}, {-6.4, 1.6}, {5.4, 4.8}, {-11.5, -1.7}, {-1.7, 8.5}, {7.4, 1.8}, {-8.2, -4}}},
        {Barrel,
         {{-2.5, -8.7},
          {-11.7, -5.4},
          {-11.35, -5.45},
          {5.35, 8.7},
          {5.65, 8.68},
          {10.1, -8.7},
          {-7.9, 8.7},
          {-1.6, -0.1},
          {-1.3, 0.05}}},
        {FireBarrel, {{1.9, -6.6}, {-4.4, 1.9}, {7.9, 4.6}, {-9.9, -6.6}}},
        {Crate, {{-5.55, -8.68}, {-7.5, 8.66, 10}, {11.66, -6.75}}},
        {Tracks,
         {{0, -3.2, 90},
          {-3, -1.6, 170},
          {-7, 1, 5},
          {3.6, -1.6, 15},
          {7, 0.8, 175},
          {-0.6, 4, 100},
          {8.1, -2.6, 80},
          {-6.6, -3, 100}}},
        {Puddle, {{-1.2, 3.6}, {6.4, -4.2, 40}, {-10.2, 0.9, 160}}},
        {Cone, {{-0.9, -8.4}, {0.9, -8.4}}},
    };
    // These rows give a kind, a number and the region `field` instead of points, so the exact
    // spots are not chosen here.
    place.scatter = {
        {Scrap, 60, field},  {Oil, 26, field},    {Tyre, 36, field},    {Planks, 12, field},    {Pallet, 8, field},
        {Papers, 14, field}, {Cracks, 24, field}, {Pebbles, 50, field}, {DryGrass, 150, field}, {DryBush, 34, field},
    };
    // Rare finds lie in three of the four corners. An armoured zombie stands about one unit from
    // the north-western and south-eastern ones, while the south-western one has an endless source
    // of zombies 1.4 units away. The first exit, at y = -8.2, is just inside the gate, and the
    // other three are near the west, east and north walls. Moving a find without its guard would
    // make it free to take.
    place.things = {
        {shooterExit(), {{0, -8.2}, {-11.1, 1}, {11.1, 4.2}, {-0.6, 7.9}}},
        {commonFind(),
         {{-4.4, -5.2},
          {4.9, -4.4},
          {-10.4, -3.6},
          {-7.6, 1.7},
          {4.2, 2.2},
          {-5.2, 7.4},
          {1.9, 6.8},
          {10.6, -1.2},
          {8.2, -8.3},
          {8.2, 7.4}}},
        {rareFind(), {{-8.1, -8.1}, {-10.9, 7.2}, {10.6, -6.3}}},
        {boost(), {{0, -1.2}, {-10.4, 2.2}, {7, 4.6}, {2.6, -7}}},
        {item(Item::AmmoCrate),
         {{-2.2, -7.4},
          {-4.4, -2.6},
          {4.4, -2.1},
          {-7.2, 3.8},
          {3.8, 5.2},
          {9.4, -8.5},
          {-7.7, -7},
          {10.4, 2.6},
          {-1.8, 6.2}}},
        {item(Item::MedicineCrate), {{-2.2, -6.9}, {2.2, 4}, {-10, -1.8}, {7.4, -3.5}}},
        {item(Item::PistolAmmo), {{0.8, -5}, {-6, 0.2}, {6.2, 0.8}, {-0.8, 4.6}}},
        {foe(Foe::Shambler), {{-0.8, -2.2}, {0.9, -1.9}, {-2.4, -1.2}}},
        {foe(Foe::Armoured), {{-9.8, 7}, {9.9, -7}}},
    };
    // The first member is left empty, where an arena with separate stages would give a rectangle.
    // The last two numbers of a source run against each other: 2.5 and 6 for shamblers, 3.5 and 5
    // or 4 and 4 for zombies, 5 and 3 for runners. Change them as a pair to keep the kinds in
    // proportion.
    place.waves = {
        {{},
         {endless(Foe::Shambler, {-2.2, 3.4}, 2.5, 6), endless(Foe::Shambler, {3.9, 0.6}, 2.5, 6),
          endless(Foe::Zombie, {-6.8, -1.6}, 3.5, 5), endless(Foe::Zombie, {4.6, -6.6}, 4, 4),
          endless(Foe::Zombie, {-8.6, -6.8}, 3.5, 5), endless(Foe::Runner, {10.2, 0.2}, 5, 3),
          endless(Foe::Zombie, {-7.8, 7}, 3.5, 5), endless(Foe::Zombie, {5.2, 6.6}, 3.5, 5),
          endless(Foe::Runner, {-10.2, 3.9}, 5, 3), endless(Foe::Zombie, {10.9, -5.4}, 4, 4)}},
    };
    return place;
}

} // namespace scenes::locations
