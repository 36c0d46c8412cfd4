#include "engine/sound/filter.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

using engine::Filter;

namespace {

/// The peak of a full-scale tone once the filter has settled.
float gainAt(float hertz, Filter::Pass pass, float cutoff) {
    std::vector<float> stereo(2 * 44100);
    for (std::size_t n = 0; n < stereo.size(); n += 2)
        stereo[n] = stereo[n + 1] =
            static_cast<float>(std::sin(std::numbers::pi * hertz * static_cast<double>(n) / 44100));
    Filter(pass).apply(stereo, cutoff);
    return *std::max_element(stereo.begin() + 44100, stereo.end());
}

TEST(Filters, PassAndStopWhatTheirCutOffsSay) {
    using enum Filter::Pass;
    const struct {
        Filter::Pass pass;
        float cutoff, tone, gain;
    } cases[] = {
        {Low, 1000, 100, 1},  {Low, 1000, 1000, 0.707f},  {Low, 1000, 8000, 0.01f}, {Low, 22000, 8000, 1},
        {Low, -5500, 440, 0}, {High, 1000, 1000, 0.707f}, {High, 1000, 100, 0.01f}, {High, 1000, 8000, 1},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(gainAt(c.tone, c.pass, c.cutoff), c.gain, 0.02) << c.tone << " Hz, cut off at " << c.cutoff;
}

} // namespace
