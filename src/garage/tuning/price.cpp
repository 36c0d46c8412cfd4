/*
 * Rebuilds the digits from the shared `MainMenu` numbers in every frame, so a new selection needs
 * no call here.
 */
#include "garage/tuning/price.h"

#include "profile/main_menu.h"

#include <fmt/core.h>

void Price::onFrame() {
    row.show(str());
}

std::string Price::str() const {
    if (value == bonus)
        return std::to_string(MainMenu::bonusprice);
    if (!BuyPaint->active())
        return {};
    return value == mon ? std::to_string(MainMenu::price) : fmt::format("{}", MainMenu::exp);
}
