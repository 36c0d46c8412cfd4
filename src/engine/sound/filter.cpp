/*
 * Filters interleaved stereo in place, with a memory for each channel that carries over from one
 * block to the next.
 */
#include "engine/sound/filter.h"

#include "engine/sound/ogg_file.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

void Filter::apply(std::span<float> stereo, float cutoff) {
    // The state-variable form stays calm when the cut-off jumps, as it does at every hit.
    const double hertz = cutoff > 20 ? std::min(cutoff, 20000.f) : 20;
    // The tangent offsets the warping of frequencies in the digital form. At a quarter of the
    // sample rate it is 1, and `scale` about 0.29.
    const double gain = std::tan(std::numbers::pi * hertz / sampleRate);
    constexpr double damping = std::numbers::sqrt2;
    const double scale = 1 / (1 + gain * (gain + damping));

    for (std::size_t n = 0; n < stereo.size(); ++n) {
        // The count restarts with each block, so blocks must hold whole pairs.
        auto& [first, second] = channels_[n % 2];
        const double high = (stereo[n] - (gain + damping) * first - second) * scale;
        const double band = gain * high + first;
        const double low = gain * band + second;
        first = gain * high + band;
        second = gain * band + low;
        stereo[n] = static_cast<float>(pass_ == Pass::Low ? low : high);
    }
}

} // namespace engine
