/*
 * Makes the random finds and the unending enemy sources that the large places put in their tables.
 * A find spawns a hidden child for every entry of its list and leaves the choice among them to a
 * LootSwitch.
 */
#include "scenes/shooter/locations/locations.h"

#include "scenes/shooter/items.h"
#include "shooter/arena/loot_switch.h"
#include "shooter/enemies/spawner_point.h"

using namespace engine;

namespace scenes::locations {
namespace {

/// An item that is listed twice is twice as likely.
Template oneOf(std::vector<Item> kinds) {
    // The recipe runs after `oneOf` has returned, so it owns the list instead of referring to it.
    return {"LootSwitch", [kinds = std::move(kinds)](Object& cache) {
                std::vector<Ref<Object>> choices;
                choices.reserve(kinds.size());
                for (Item kind : kinds)
                    choices.emplace_back(cache.addChild(item(kind)).hide());
                cache.add<LootSwitch>(std::move(choices));
            }};
}

} // namespace

Place::Source endless(Foe kind, Vec2 position, float interval, int crowd) {
    return {
        .kind = kind, .position = position, .count = SpawnerPoint::endless, .interval = interval, .maxAlive = crowd};
}

Template commonFind() {
    // Scrap and Coins hold two of the seven entries each, the others one.
    return oneOf({Item::Scrap, Item::Scrap, Item::Banknote, Item::Coins, Item::Coins, Item::Bandage, Item::GunAmmo});
}

Template rareFind() {
    return oneOf({Item::SupplyBox, Item::Battery, Item::Battery, Item::Canister, Item::Canister, Item::Banknote,
                  Item::Banknote, Item::Scrap});
}

Template boost() {
    return oneOf({Item::Energy, Item::Aiming, Item::SpareTurret, Item::SpareMine});
}

} // namespace scenes::locations
