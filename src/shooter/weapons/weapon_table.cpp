/*
 * Holds the fixed figures of the weapons and answers for the full list, for one weapon by slot and
 * id, and for the reach of its automatic aim. Rows are filled by position, in the order in which
 * Weapon and its nested structs declare their fields, so a field put in the middle of a struct
 * shifts the numbers after it. The reaches are a list of their own, tied to the weapons only by
 * id. Everything is constant, so the functions need no setup and share no changing state.
 */
#include "shooter/weapons/weapon_table.h"

#include <algorithm>
#include <array>

namespace weapons {
namespace {

using enum Projectile;
using enum Casing;
using enum Loading;

// clang-format off
constexpr auto table = std::to_array<Weapon>({
//  id  slot dmg     blast bleed spd rate   bst vol round   snd case        mag   res  load   kind     acc    kick  walk  aim   max kg    push
   {0,  1,   {12,    0,    1.5f, 8,  0.18f, 1,  1,  Bullet, 1,  Cartridge}, {7,   130, 1.2f,  All},    {5,    7,    3,    14,   16, 1.2f, 5}},
   {4,  1,   {12,    0,    1,    6,  0.6f,  1,  5,  Pellet, 3,  None},      {2,   26,  2,     All},    {16,   15,   3.8f, 7,    22, 2.4f, 2.6f}},
   {16, 1,   {15,    0,    1.4f, 8,  0.4f,  0,  1,  Bullet, 4,  Cartridge}, {10,  90,  0.9f,  One, 3}, {4,    12,   3.5f, 12,   18, 1.8f, 6}},
   {17, 1,   {7,     0,    1.3f, 7,  0.09f, 0,  1,  Bullet, 2,  Cartridge}, {18,  170, 1.6f,  All},    {7,    5,    3,    12,   15, 1.4f, 4}},
   {18, 1,   {90,    0.8f, 1,    6,  1.2f,  1,  1,  Bullet, 7,  None},      {1,   5,   1.7f,  All},    {10,   5,    6,    6,    20, 4,    15}},
   {19, 1,   {40,    0,    1.5f, 8,  0.6f,  1,  1,  Bullet, 4,  Cartridge}, {6,   30,  2.5f,  All},    {3,    18,   4,    10,   20, 2,    12}},
   {1,  2,   {12,    0,    1,    8,  0.12f, 0,  1,  Bullet, 1,  Cartridge}, {30,  120, 2,     All},    {4,    2,    5,    9,    17, 3.6f, 6}},
   {2,  2,   {9,     0,    1,    8,  0.1f,  0,  1,  Bullet, 1,  Cartridge}, {100, 100, 7.5f,  All},    {8,    1.4f, 4,    7,    18, 6.5f, 5}},
   {3,  2,   {150,   0,    1,    10, 1.2f,  1,  1,  Bullet, 4,  Cartridge}, {5,   20,  2.5f,  All},    {2,    10,   12,   6.5f, 20, 6,    27}},
   {5,  2,   {20,    0,    5,    6,  0.9f,  1,  1,  Bolt,   6,  None},      {8,   60,  2.5f,  All},    {5,    3,    4,    6,    14, 2,    20}},
   {6,  2,   {11.2f, 0,    1,    6,  0.8f,  0,  7,  Pellet, 3,  Shell},     {6,   20,  0.7f,  One},    {12,   3,    4,    6,    20, 3,    3}},
   {7,  2,   {8,     0,    1.5f, 8,  0.08f, 0,  1,  Bullet, 1,  Cartridge}, {20,  200, 1.6f,  All},    {10,   1.8f, 3,    10,   16, 1.5f, 4}},
   {8,  2,   {11,    0,    1,    9,  0.09f, 5,  1,  Bullet, 1,  Cartridge}, {25,  120, 1.8f,  All},    {3,    2,    4,    10,   18, 3.7f, 7}},
   {9,  2,   {75,    0,    1,    9,  1,     1,  1,  Bullet, 4,  Cartridge}, {7,   25,  0.7f,  One},    {2.3f, 7,    8,    7,    20, 4.5f, 25}},
   {11, 2,   {100,   1.2f, 1,    6,  1.2f,  1,  1,  Bullet, 7,  None},      {6,   15,  0.8f,  One},    {7,    5,    5,    6,    20, 6,    15}},
   {12, 2,   {27,    0,    1,    8,  0.3f,  0,  1,  Bullet, 5,  Cartridge}, {10,  60,  1.7f,  All},    {2.5f, 3.8f, 6,    12,   18, 3.7f, 7}},
   {13, 2,   {10,    0,    1,    7,  0.5f,  0,  5,  Pellet, 3,  Shell},     {10,  40,  3,     All},    {16,   2.8f, 3,    7,    20, 6.2f, 3}},
   {14, 2,   {20,    0,    1.5f, 9,  0.14f, 0,  1,  Bullet, 1,  Cartridge}, {20,  90,  2,     All},    {3.6f, 2.9f, 4.8f, 10,   23, 4.5f, 10}},
   {15, 2,   {10,    0,    1,    6,  0.7f,  1,  5,  Pellet, 3,  Shell},     {12,  40,  0.8f,  One},    {25,   4.5f, 3,    6,    30, 4.4f, 3}},
   {20, 2,   {9,     0,    1.3f, 8,  0.09f, 0,  1,  Bullet, 1,  Cartridge}, {64,  128, 2.2f,  All},    {7,    1.6f, 3.2f, 9,    18, 3,    4.5f}},
   {21, 2,   {8,     0,    1,    7,  0.3f,  0,  5,  Pellet, 3,  Shell},     {8,   40,  2.5f,  All},    {15,   3,    3.5f, 7.5f, 25, 4.5f, 2.7f}},
   {22, 2,   {12,    0,    1,    8,  0.14f, 0,  1,  Bullet, 1,  Cartridge}, {75,  75,  5,     All},    {6,    1.5f, 4.2f, 8,    19, 5.5f, 5.5f}},
   {23, 2,   {15,    0,    1.2f, 7,  0.7f,  1,  5,  Pellet, 3,  None},      {2,   20,  2.6f,  All},    {10,   5,    4.3f, 5,    27, 3.2f, 3}},
   {-1, 3,   {0,     0,    1,    5,  0,     1,  1,  Bullet, 7,  None},      {0,   0,   0,     One},    {10,   10,   7,    4,    25, 0,    0}},
   {10, 3,   {150,   1.5f, 1,    5,  0,     1,  1,  Bullet, 7,  None},      {1,   2,   6,     One},    {10,   10,   7,    4,    25, 9,    30}},
   {24, 3,   {350,   0,    1,    12, 2,     1,  1,  Bullet, 8,  Cartridge}, {3,   2,   3.5f,  All},    {3,    25,   15,   4.5f, 30, 26,   40}},
   {25, 3,   {12,    0,    0.8f, 8,  0.07f, 0,  1,  Bullet, 1,  Cartridge}, {1,   199, 0.07f, All},    {10,   0.7f, 3,    6,    17, 30,   4}},
});
// clang-format on

struct Reach {
    // A second entry for the same id would never be reached, as the search stops at the first.
    int id;
    float range;
};

// For a weapon with no entry below. The crossbow, id 5, has none and so reaches 3, where id 3
// reaches 4.5.
constexpr float usualReach = 3;
// clang-format off
constexpr auto reaches = std::to_array<Reach>({
    {3, 4.5f}, {24, 4.5f}, {9, 4.3f}, {12, 4}, {8, 3.4f},
    {0, 2.8f}, {2, 2.8f}, {11, 2.8f}, {13, 2.8f},
    {6, 2.7f}, {7, 2.7f}, {21, 2.7f},
    {4, 2.5f}, {15, 2.5f},
});
// clang-format on

} // namespace

// The span looks straight into the table, which lasts as long as the program, so a caller may keep
// pointers to its rows.
std::span<const Weapon> all() {
    return table;
}

// The id alone picks the row and the slot is only checked afterwards: find(2, 3) gives the row
// with 150 damage, while find(1, 3) gives null. Ids must therefore stay unique over all slots, or
// the later row could not be found.
const Weapon* find(int slot, int id) {
    const auto row = std::ranges::find(table, id, &Weapon::id);
    // The end is tested first, because an unknown id leaves no row to read a slot from. The empty
    // heavy slot is a real row, so find(3, -1) gives a weapon with no damage and no rounds instead
    // of null.
    return row != table.end() && row->slot == slot ? &*row : nullptr;
}

float aimRange(int id) {
    // An id that no weapon has is not told apart from one that merely has no entry: both get the
    // usual reach.
    const auto row = std::ranges::find(reaches, id, &Reach::id);
    return row != reaches.end() ? row->range : usualReach;
}

} // namespace weapons
