#pragma once

#include "garage/purchase.h"
#include "profile/bilingual.h"

#include <span>

namespace weapon_shop {

struct Offer {
    int id;
    Bilingual name;
    int price = 0;
    const char* currency = ::currency::money;
    int stars = 0;
};

/// A page is a weapon slot, 1 to 3. Its offers are in the order of the shop slots, and everybody owns the first.
std::span<const Offer> offers(int page);

} // namespace weapon_shop
