/*
 * Makes templates for everything that can be picked up, and for the glint shown when it is. Each
 * `Item` is an index into a constant table, and `build` turns the row into an object with a halo,
 * a picture and a collider. The tag in the row decides between a solid crate and a pick-up that
 * can be walked through.
 */
#include "scenes/shooter/items.h"

#include "engine/engine.h"
#include "race/helpers/pulsing.h"
#include "scenes/effects/effects.h"
#include "scenes/kit/style.h"
#include "shooter/hero/pickups.h"
#include "shooter/layers.h"
#include "shooter/tags.h"

#include <array>

using namespace engine;

namespace scenes {
namespace {

// `tag` and `name` together form the name of the template, which tells a crate from a bonus with
// the same word, such as the two `HP` rows.
struct ItemRow {
    std::string_view tag;
    const char* name;
    const char* picture;
    float size;
    /// The colour of the halo that tells it from litter.
    int glow;
};

using namespace pickupWord;

// In the order of `Item`.
// clang-format off
constexpr auto items = std::to_array<ItemRow>({
    {tags::Bonus, HP,         "items/bandage",        0.32f, 0x7fd13b},
    {tags::Bonus, AmmoPistol, "items/pistol_ammo",    0.32f, 0xf8a545},
    {tags::Bonus, AmmoGun,    "items/gun_ammo",       0.32f, 0xf0b905},
    {tags::Bonus, AmmoSuper,  "items/heavy_ammo",     0.32f, 0xf15555},
    {tags::Bonus, Energy,     "items/energy",         0.34f, 0xff7a14},
    {tags::Bonus, Aiming,     "items/aiming",         0.32f, 0x27c4c9},
    {tags::Bonus, Turret,     "items/turret",         0.34f, 0x58b6e8},
    {tags::Bonus, Mine,       "items/mine",           0.32f, 0x58b6e8},
    {tags::Bonus, Money,      "items/coins",          0.28f, 0xffe07a},
    {tags::Loot,  SupplyBox,  "items/supply_box",     0.5f,  0xffe07a},
    {tags::Loot,  Banknote,   "items/banknote",       0.32f, 0xffe07a},
    {tags::Loot,  Battery,    "items/battery",        0.32f, 0xffe07a},
    {tags::Loot,  Canister,   "items/canister",       0.34f, 0xffe07a},
    {tags::Loot,  Scrap,      "items/scrap",          0.34f, 0xffe07a},
    {tags::Box,   HP,         "items/medicine_crate", 0.46f, 0x7fd13b},
    {tags::Box,   AmmoGun,    "items/ammo_crate",     0.46f, 0xf0b905},
});
// clang-format on
static_assert(items.size() == static_cast<std::size_t>(Item::AmmoCrate) + 1);

void build(Object& item, const ItemRow& row) {
    item.setTag(row.tag).setOrder(order::pickUps);
    Object& halo = item.addChild("Halo");
    // The halo is about half as wide again as the picture, so it shows all round: 0.5 for a
    // bandage of 0.32.
    halo.add<Sprite>("items/halo", Vec2{1.55f * row.size, 0}, Color::hex(row.glow));
    halo.add<Pulsing>(0.7f, 0.4f, 0.9f);
    item.add<Sprite>(row.picture, Vec2{row.size, 0});

    // A crate's circle is smaller than its picture, 0.17 for a width of 0.46, so bodies can
    // overlap its edges a little. A pick-up's trigger reaches just past its edges, 0.18 for a
    // width of 0.32, so brushing against it is enough.
    if (row.tag == tags::Box)
        item.setLayer(layers::obstacles).add<Collider>(Shape::circle(0.38f * row.size));
    else
        item.setLayer(layers::pickups).add<Collider>(Shape::circle(0.55f * row.size), Contact::Trigger);
}

} // namespace

Template item(Item kind) {
    // The assertion above compares only the number of rows, so a swapped pair would still compile
    // and give the wrong item. The lambda can hold a reference because the table is never
    // destroyed before the program ends.
    const ItemRow& row = items[static_cast<std::size_t>(kind)];
    return {std::string(row.tag) + " " + row.name, [&row](Object& object) { build(object, row); }};
}

Template pickupGlint() {
    return {"Glint", [](Object& glint) {
                // The rings live 0.4 seconds at most, so they finish before the object is removed.
                glint.setOrder(order::effects).destroyAfter(0.5f);
                glint.add<Particles>(ParticleStyle{.picture = "effects/ring",
                                                   .burst = 2,
                                                   .life = {0.25f, 0.4f},
                                                   .size = {0.3f},
                                                   .growth = 3.2f,
                                                   .startColor = Color::hex(0xfff2b8)});
                glint.addChild(effects::goldSparks(effects::Place::Ground));
            }};
}

} // namespace scenes
