#pragma once

#include "engine/core/service.h"

#include <cstdint>

namespace engine {

/// Turns real time into frame times and physics steps.
class Clock : public Service<Clock> {
public:
    void beginFrame(double realSeconds);
    /// Enters the next physics step of this frame, if one is due.
    bool nextStep();

    /// How far the frame lies between the last physics step and the next, 0 to 1.
    float stepShare() const;

    float scale = 1;
    float frame = 0;
    float unscaledFrame = 0;
    double game = 0;
    /// The real seconds that the game has run, not counting the time it was held.
    double real = 0;
    std::uint64_t steps = 0;
    bool stepping = false;

private:
    double unstepped_ = 0;
};

} // namespace engine
