#include "engine/save/prefs.h"

#include "engine/save/save_store.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>

namespace engine::prefs {

namespace {

std::optional<double> storedNumber(std::string_view key) {
    const SavedValue* value = SaveStore::get().find(key);
    return value ? numberIn(*value) : std::nullopt;
}

template <class Narrow>
Narrow narrowed(double value) {
    using Limits = std::numeric_limits<Narrow>;
    return static_cast<Narrow>(std::clamp<double>(value, Limits::lowest(), Limits::max()));
}

/// 0.33f is saved as 0.33, and not as 0.33000001311.
double asWritten(float value) {
    std::array<char, 32> digits{};
    const char* end = std::to_chars(digits.begin(), digits.end(), value).ptr;
    double wide = 0;
    std::from_chars(digits.data(), end, wide);
    return wide;
}

} // namespace

bool has(std::string_view key) {
    return SaveStore::get().find(key) != nullptr;
}

int readInt(std::string_view key) {
    // A whole number stored as a real may have passed through a tool's arithmetic and come out as 4320.9999999:
    // rounding gives back the number it stands for, from either side.
    const std::optional<double> number = storedNumber(key);
    return number ? narrowed<int>(std::round(*number)) : 0;
}

float readFloat(std::string_view key) {
    const std::optional<double> number = storedNumber(key);
    return number ? narrowed<float>(*number) : 0;
}

std::string readText(std::string_view key) {
    const SavedValue* value = SaveStore::get().find(key);
    return value ? textIn(*value) : std::string();
}

void writeInt(std::string_view key, int value) {
    SaveStore::get().set(key, std::int64_t{value});
}

void writeFloat(std::string_view key, float value) {
    SaveStore::get().set(key, std::isnan(value) ? 0.0 : asWritten(value));
}

void writeText(std::string_view key, std::string_view value) {
    SaveStore::get().set(key, std::string(value));
}

} // namespace engine::prefs
