#pragma once

#include "engine/core/geometry.h"
#include "profile/bilingual.h"

#include <optional>
#include <span>

namespace Storage {

/// The values of `Slot` that have rules of their own.
constexpr int noSlot = 0, batterySlot = 2, fuelSlot = 3;

constexpr engine::Rect exchangeZone{0.5f, 0.65f, 0.45f, 0.15f};

/// The slots are numbered from 1, four to a shelf.
constexpr engine::Rect slotZone(int slot) {
    constexpr float columns[] = {0.05f, 0.275f, 0.5f, 0.725f};
    constexpr float shelves[] = {0.2f, 0.3f, 0.4f, 0.5f};
    return {columns[(slot - 1) % 4], shelves[(slot - 1) / 4], 0.225f, 0.1f};
}

enum class Payment { Money, Batteries, Advert };

struct Offer {
    /// In the units that the player sees.
    int gain;
    Payment payment;
    int price = 0;
};

struct Item {
    int slot;
    const char* icon;
    /// How many the player has.
    const int& stock;
    Bilingual name;
    /// A "{}" stands for the minutes that a unit of fuel takes to come back.
    Bilingual description;
    std::optional<Offer> offer{};
    /// Its place in `MainMenu::bonus`, if it is a booster.
    int booster = 0;
};

std::span<const Item> items();
/// Null for a slot that holds nothing.
const Item* itemIn(int slot);

} // namespace Storage
