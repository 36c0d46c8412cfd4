#pragma once

#include "engine/draw/sprite.h"

#include <array>
#include <string_view>

/// Five sprite slots that spell a number in the game's digit font.
struct DigitRow {
    static constexpr int slots = 5;

    /// Left to right.
    std::array<engine::Ref<engine::Sprite>, slots> nom;
    /// The digits 0 to 9, then the blank.
    std::array<engine::Picture, 11> n;
    /// Fills the row from its right end.
    bool invert = false;

    /// Shows the first five characters and blanks the other slots. One that is no digit leaves its slot as it was.
    void show(std::string_view str) const;
};
