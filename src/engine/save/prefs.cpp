#include "engine/save/prefs.h"

#include "engine/save/save_store.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>

namespace engine::prefs {

namespace {

template <class T>
const T* stored(std::string_view key) {
    return std::get_if<T>(SaveStore::get().find(key));
}

template <class Narrow, class Wide>
Narrow narrowed(const Wide* value) {
    using Limits = std::numeric_limits<Narrow>;
    return value ? static_cast<Narrow>(std::clamp<Wide>(*value, Limits::lowest(), Limits::max())) : 0;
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
    return narrowed<int>(stored<std::int64_t>(key));
}

float readFloat(std::string_view key) {
    return narrowed<float>(stored<double>(key));
}

std::string readText(std::string_view key) {
    const auto* text = stored<std::string>(key);
    return text ? *text : std::string();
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
