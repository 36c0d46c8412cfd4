#pragma once

#include "profile/main_menu.h"

#include <fmt/core.h>

/// A text in both of the game's languages:
///
///     constexpr Bilingual kills{"убей {} зомби", "kill {} zombies"};
///     label->text = kills.with(200);
struct Bilingual {
    const char* ru = "";
    const char* en = "";

    /// In the player's language.
    const char* text() const { return MainMenu::rus == 1 ? ru : en; }
    /// The same, with the values put in place of its "{}".
    template <class... Values>
    std::string with(const Values&... values) const {
        return fmt::format(fmt::runtime(text()), values...);
    }
};
