#include "engine/core/random.h"

#include <cstdlib>
#include <random>

namespace engine::random {

namespace {

// The standard fixes this generator's numbers but not its distributions', so the ranges are made here.
std::mt19937_64& generator() {
    static std::mt19937_64 source; // NOLINT(cert-msc51-cpp): every launch seeds it
    return source;
}

} // namespace

void seed(std::uint64_t value) {
    generator().seed(value);
}

int integer(int from, int to) {
    if (from == to)
        return from;
    const auto span = static_cast<std::uint64_t>(std::llabs(std::int64_t{to} - from));
    const auto offset = static_cast<std::int64_t>(generator()() % span);
    return static_cast<int>(to > from ? from + offset : from - offset);
}

float real(float from, float to) {
    constexpr float steps = (1 << 24) - 1;
    return from + (to - from) * (static_cast<float>(generator()() >> 40) / steps);
}

} // namespace engine::random
