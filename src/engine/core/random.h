#pragma once

#include <cstdint>

/// The game's one source of chance. The same seed gives the same numbers on every machine.
namespace engine::random {

void seed(std::uint64_t value);
/// `from` can come up and `to` cannot, whichever is larger. Equal bounds give that number.
int integer(int from, int to);
/// Between the two bounds, in either order.
float real(float from, float to);

} // namespace engine::random
