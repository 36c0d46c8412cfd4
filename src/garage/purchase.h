#pragma once

#include "profile/saving.h"

#include <string_view>

// What the garage's shops have in common.

/// A shop's `BuyStatus`: the shop offers, the buy zone presses, and in its next frame the shop charges.
namespace buyStatus {
constexpr const char* Idle = "";
constexpr const char* Offered = "button";
constexpr const char* Pressed = "pressed";
/// Asks the car shop to look at the chosen car again.
constexpr const char* Redraw = "обновить";
} // namespace buyStatus

/// A shop's `Currency`.
namespace currency {
constexpr const char* money = "money";
constexpr const char* battery = "battery";

/// Takes the price and gives true, or gives false when the player has less.
inline bool spend(std::string_view kind, int price) {
    return kind == battery ? profile::spendBatteries(price) : profile::spendMoney(price);
}
} // namespace currency
