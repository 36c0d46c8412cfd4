#pragma once

#include <array>
#include <span>

namespace engine {

/// A two-pole Butterworth filter over stereo samples. Its cut-off may change between blocks.
class Filter {
public:
    enum class Pass { Low, High };

    explicit Filter(Pass pass) : pass_(pass) {}

    /// `cutoff` is in hertz, and is clamped to the audible range.
    void apply(std::span<float> stereo, float cutoff);

private:
    struct Memory {
        double first = 0;
        double second = 0;
    };

    Pass pass_;
    std::array<Memory, 2> channels_{};
};

} // namespace engine
