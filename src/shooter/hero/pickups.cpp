/*
 * Matches an item's tag and name against a table, whose rows pair them with a giving function, an
 * amount and a message. The function changes the hero, his weapons or the profile and returns the
 * number for the message, or nothing when it refuses. One accepted row is enough for takePickup to
 * return true, on which Player::collect destroys the item.
 */
#include "shooter/hero/pickups.h"

#include "profile/bilingual.h"
#include "profile/saving.h"
#include "race/level/lotereya.h"
#include "shooter/hero/player.h"
#include "shooter/hud/ui_shooter.h"
#include "shooter/tags.h"
#include "shooter/weapons/player_shooting.h"

#include <algorithm>
#include <optional>
#include <utility>

using namespace engine;

namespace {

/// The number for the message; nothing when the pick-up is left lying.
using Given = std::optional<int>;

// Only queues the healing, which Player::regenerate pays out over time. Points already queued
// count as health, so at 60 of 100 with 40 queued he is refused.
Given heal(int amount) {
    if (Player::curHP + Player::healHP >= Player::HP)
        return {};
    // The queue stops at the missing health while the message tells the whole amount: at 95 of
    // 100, a bandage of 10 queues 5 and reports 10.
    Player::healHP = std::min(Player::healHP + static_cast<float>(amount), Player::HP - Player::curHP);
    return amount;
}

/// Adds a percentage of all that the slot starts with.
template <int slotNumber>
Given refill(int percent) {
    const PlayerShooting::Slot slot = PlayerShooting::slot(slotNumber);
    const int cap = slot.Ammo + slot.AddAmmo;
    if (slot.curAmmo >= cap)
        return {};
    // The percentage is of Ammo and Magazine, but the cap above is Ammo and AddAmmo. Dividing by
    // 100.0 keeps the fraction for the rounding: 10 percent of 57 is 5.7 and gives 6. The message
    // reports this even if the cap lets in less.
    const int amount = roundToInt((slot.Ammo + slot.Magazine) * percent / 100.0);
    slot.curAmmo = std::min(slot.curAmmo + amount, cap);
    return amount;
}

Given rearmTurret(int amount) {
    // The exchange sets the flag and returns its old value, so a hero who already has a turret
    // refuses the second.
    return std::exchange(PlayerShooting::turret, true) ? Given{} : amount;
}

Given addMines(int amount) {
    // Tested before adding, so the limit holds exactly only for an amount of 1, as in the table.
    if (PlayerShooting::curmines >= PlayerShooting::mines)
        return {};
    PlayerShooting::curmines += amount;
    return amount;
}

void boostEnergy(int seconds) {
    // Sets the clock instead of adding to it: a second bonus taken with 12 seconds left starts
    // again at 20.
    Player::bonusEnergy = static_cast<float>(seconds);
}

void boostAiming(int seconds) {
    Player::bonusAiming = static_cast<float>(seconds);
}

void addBoxes(int amount) {
    Lotereya::lots += amount;
}

void addShownFuel(int amount) {
    profile::addFuel(amount * MainMenu::petrolCoef);
}

void addScrap(int amount) {
    profile::addResource(profile::Resource::ScrapMetal, amount);
}

// Fits a giver that cannot refuse to the signature that the table needs, and reports the amount
// unchanged.
template <void (*give)(int)>
Given always(int amount) {
    give(amount);
    return amount;
}

struct Pickup {
    std::string_view tag;
    const char* word;
    Given (*give)(int amount);
    int amount;
    /// How long the message stays; 0 for a pick-up without one.
    float seconds = 0;
    Bilingual message{};
};

using namespace pickupWord;
using namespace weapons;

// clang-format off
constexpr auto pickups = std::to_array<Pickup>({
    {tags::Bonus, HP,         heal,                 10, 3, {"Бинты +{} ХП", "Bandage +{} HP"}},
    {tags::Bonus, AmmoPistol, refill<pistolSlot>,   10, 3, {"Патроны для пистолета +{}", "Pistol ammunition +{}"}},
    {tags::Bonus, AmmoGun,    refill<mainSlot>,     20, 3, {"Патроны для основной пушки +{}",
                                                            "Main gun ammunition +{}"}},
    {tags::Bonus, AmmoSuper,  refill<heavySlot>,    20, 3, {"Патроны для тяжелой пушки +{}",
                                                            "Heavy gun ammunition +{}"}},
    {tags::Bonus, Energy,     always<boostEnergy>,  20, 6, {"Скорость бега и перезарядки повышена на {} секунд",
                                                            "Running and reloading speed increased by {} seconds"}},
    {tags::Bonus, Aiming,     always<boostAiming>,  30, 6, {"Скорость прицеливания повышена на {} секунд",
                                                            "Aiming speed increased by {} seconds"}},
    {tags::Bonus, Turret,     rearmTurret,               1},
    {tags::Bonus, Mine,       addMines,                  1},
    // Saved at once like the rest of the money, or a game killed before its next save would lose the coins.
    {tags::Bonus, Money,      always<profile::addMoney>, 5},

    {tags::Loot, SupplyBox, always<addBoxes>,               1, 5, {"Ящик с припасами +{}", "Box of supplies +{}"}},
    {tags::Loot, Banknote,  always<profile::addMoney>,     20, 3, {"Деньги +{}", "Money +{}"}},
    {tags::Loot, Battery,   always<profile::addBatteries>,  1, 7, {"Батарейка +{}", "Battery +{}"}},
    {tags::Loot, Canister,  always<addShownFuel>,           5, 5, {"Бензин +{}", "Gasoline +{}"}},
    {tags::Loot, Scrap,     always<addScrap>,               1, 5, {"Металлолом +{}", "Scrap metal +{}"}},

    {tags::Box, HP,      heal,             30, 5, {"ящик с медикаментами +{} ХП", "medicine box +{} HP"}},
    {tags::Box, AmmoGun, refill<mainSlot>, 50, 5, {"Патроны +{}", "Ammunition +{}"}},
});
// clang-format on

} // namespace

bool takePickup(const Object& item) {
    bool taken = false;
    // The search goes on after a match, so an item that fits several rows gets all they give, and
    // the last message written stays.
    for (const Pickup& pickup : pickups) {
        if (!item.hasTag(pickup.tag) || !item.nameHas(pickup.word))
            continue;
        const Given given = pickup.give(pickup.amount);
        // The row has already given by now, so an earlier success never keeps a later one from
        // giving.
        taken = taken || given;
        if (given && pickup.seconds > 0) {
            UIShooter::Lastloot = pickup.message.with(*given);
            UIShooter::LastlootTimer = pickup.seconds;
        }
    }
    return taken;
}
