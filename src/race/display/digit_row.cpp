/*
 * Spells text into five picture slots, from the left or, when inverted, against the right end.
 */
#include "race/display/digit_row.h"

void DigitRow::show(std::string_view str) const {
    str = str.substr(0, slots);
    // Inverted, "42" starts at slot 3, and slots 0 to 2 go blank.
    const std::size_t first = invert ? slots - str.size() : 0;
    for (std::size_t slot = 0; slot < slots; ++slot) {
        if (slot < first || slot - first >= str.size())
            nom[slot]->picture = n.back();
        else if (const char digit = str[slot - first]; digit >= '0' && digit <= '9')
            nom[slot]->picture = n[digit - '0'];
    }
}
