#pragma once

#include "engine/core/object.h"

namespace scenes {

/// What the hero can pick up.
enum class Item {
    // Bonuses
    Bandage,
    PistolAmmo,
    GunAmmo,
    HeavyAmmo,
    Energy,
    Aiming,
    SpareTurret,
    SpareMine,
    Coins,
    // Loot
    SupplyBox,
    Banknote,
    Battery,
    Canister,
    Scrap,
    // Crates, which are solid until he needs them
    MedicineCrate,
    AmmoCrate,
};

engine::Template item(Item kind);
/// Where one has just been picked up.
engine::Template pickupGlint();

} // namespace scenes
