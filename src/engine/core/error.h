#pragma once

#include <stdexcept>

namespace engine {

/// Something the game cannot go on without. The text is one line for the player, and names the thing.
class Error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace engine
