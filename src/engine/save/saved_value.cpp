#include "engine/save/saved_value.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <string_view>

namespace engine {

namespace {

constexpr std::string_view spaces = " \t\n\r\f\v";

std::optional<double> parsed(std::string_view text) {
    // A tool, and SQLite's own arithmetic, read " 4321 " and "+4321" as the number too.
    text.remove_prefix(std::min(text.find_first_not_of(spaces), text.size()));
    text.remove_suffix(text.size() - (text.find_last_not_of(spaces) + 1));
    if (text.starts_with('+') && !text.starts_with("+-"))
        text.remove_prefix(1);
    double number = 0;
    const auto [end, fault] = std::from_chars(text.data(), text.data() + text.size(), number);
    // "inf" and "nan" are words to a player, not sums.
    if (text.empty() || fault != std::errc() || end != text.data() + text.size() || !std::isfinite(number))
        return std::nullopt;
    return number;
}

} // namespace

std::optional<double> numberIn(const SavedValue& value) {
    if (const auto* text = std::get_if<std::string>(&value))
        return parsed(*text);
    const double number = std::holds_alternative<double>(value) ? std::get<double>(value)
                                                                : static_cast<double>(std::get<std::int64_t>(value));
    return std::isnan(number) ? std::nullopt : std::optional(number);
}

std::string textIn(const SavedValue& value) {
    if (const auto* text = std::get_if<std::string>(&value))
        return *text;
    if (const auto* whole = std::get_if<std::int64_t>(&value))
        return std::to_string(*whole);
    // The shortest text that reads back as the same number: 0.5, not 0.500000.
    std::array<char, 32> digits{};
    return {digits.data(), std::to_chars(digits.begin(), digits.end(), std::get<double>(value)).ptr};
}

bool onlyText(const SavedValue& value) {
    const auto* text = std::get_if<std::string>(&value);
    return text && !text->empty() && !parsed(*text);
}

} // namespace engine
