/*
 * Measures the sound filters in two ways: pure tones put straight through a Filter, and a real
 * track put through the mixer. The first compares peak levels with the expected gain. The second
 * turns the mixer's output into a spectrum and divides the energy in a kept and a stopped band by
 * that of a playing whose filter is wide open, so the music's own balance cancels out.
 */
#include "engine/sound/clip.h"
#include "engine/sound/filter.h"
#include "engine/sound/ogg_file.h"
#include "engine/sound/stream_mixer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <numbers>
#include <numeric>

using engine::Filter;
using engine::StreamMixer;

namespace {

/// The peak of a full-scale tone once the filter has settled.
float gainAt(float hertz, Filter::Pass pass, float cutoff) {
    // One second of interleaved stereo, two floats a frame at 44100 frames.
    std::vector<float> stereo(2 * 44100);
    // n counts floats and not frames, so it is already twice the frame number, and pi times n
    // stands for the usual 2 pi times the frame.
    for (std::size_t n = 0; n < stereo.size(); n += 2)
        stereo[n] = stereo[n + 1] =
            static_cast<float>(std::sin(std::numbers::pi * hertz * static_cast<double>(n) / 44100));
    Filter(pass).apply(stereo, cutoff);
    // Skipping 44100 floats leaves out the first half second, in which the filter's start could
    // disturb the peak.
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
    // At the cut-off itself half the power is left, which is 0.707 of the level. The tolerance
    // lets a stopped tone listed at 0.01 keep up to 0.03.
    for (const auto& c : cases)
        EXPECT_NEAR(gainAt(c.tone, c.pass, c.cutoff), c.gain, 0.02) << c.tone << " Hz, cut off at " << c.cutoff;
}

/// Energy by frequency of one channel, summed over Hann-windowed stretches.
class Spectrum {
public:
    explicit Spectrum(std::span<const float> samples) : energy_(size / 2) {
        // Stretches do not overlap, and a tail shorter than one is dropped.
        for (std::size_t start = 0; start + size <= samples.size(); start += size) {
            std::vector<std::complex<double>> stretch(size);
            for (std::size_t n = 0; n < size; ++n)
                stretch[n] =
                    samples[start + n] * std::pow(std::sin(std::numbers::pi * static_cast<double>(n) / size), 2);
            transform(stretch);
            // The samples are real, so the upper half of the transform only mirrors the lower and
            // is left out.
            for (std::size_t bin = 0; bin < energy_.size(); ++bin)
                energy_[bin] += std::norm(stretch[bin]);
        }
    }

    // Neither bound may lie above half the sample rate, or the iterators would run past the last
    // bin. At a rate of 44100 a bin is about 10.8 Hz wide, so 1000 Hz falls into bin 92.
    double between(double lowestHertz, double highestHertz) const {
        const auto bin = [](double hertz) { return static_cast<std::size_t>(hertz * size / engine::sampleRate); };
        return std::accumulate(energy_.begin() + bin(lowestHertz), energy_.begin() + bin(highestHertz), 0.0);
    }

private:
    // Must be a power of two, as the transform halves it down to single values.
    static constexpr std::size_t size = 4096;

    // Splits the values into even and odd places, transforms both halves by calling itself, and
    // joins them in place. For two values a and b that gives a + b and a - b. A single value is
    // its own transform, which ends the recursion.
    static void transform(std::vector<std::complex<double>>& values) {
        const std::size_t half = values.size() / 2;
        if (half == 0)
            return;
        std::vector<std::complex<double>> even(half), odd(half);
        for (std::size_t n = 0; n < half; ++n) {
            even[n] = values[2 * n];
            odd[n] = values[2 * n + 1];
        }
        transform(even);
        transform(odd);
        for (std::size_t k = 0; k < half; ++k) {
            const std::complex<double> turned =
                std::polar(1.0, -std::numbers::pi * static_cast<double>(k) / static_cast<double>(half)) * odd[k];
            values[k] = even[k] + turned;
            values[k + half] = even[k] - turned;
        }
    }

    std::vector<double> energy_;
};

/// The left channel of a track as the mixer plays it, in the audio device's blocks, with its settings changed
/// halfway. Only the part well after the change is given.
std::vector<float> played(const StreamMixer::Settings& first, const StreamMixer::Settings& then) {
    constexpr int blockFrames = 1024;
    // About two seconds for each setting; at a rate of 44100 that is 86 blocks, of which the
    // second lot yields 76 after settling.
    constexpr int blocksEach = 2 * engine::sampleRate / blockFrames;
    constexpr int settlingBlocks = 10;
    StreamMixer mixer;
    const int stream = mixer.start(engine::Clip("music/M1").file(), first);
    std::vector<float> block(2 * blockFrames);
    std::vector<float> left;
    for (int number = 0; number < 2 * blocksEach; ++number) {
        // The change comes between two blocks while the stream plays on, so the filter is not
        // started afresh.
        if (number == blocksEach)
            mixer.adjust(stream, then);
        mixer.mix(block);
        if (number >= blocksEach + settlingBlocks)
            for (std::size_t n = 0; n < block.size(); n += 2)
                left.push_back(block[n]);
    }
    return left;
}

TEST(Filters, OnARealTrackInTheMixerStopAndPassTheBandsAroundTheirCutOffs) {
    const auto lowPass = [](float hertz) { return StreamMixer::Settings{.volume = 1, .lowPassCutoff = hertz}; };
    const auto highPass = [](float hertz) {
        return StreamMixer::Settings{.volume = 1, .lowPassCutoff = 22000, .highPassCutoff = hertz, .highPass = true};
    };
    struct Band {
        double from, to;
    };
    const struct {
        const char* name;
        StreamMixer::Settings first, then;
        Band kept, stopped;
    } cases[] = {
        {"low pass at 1 kHz", lowPass(1000), lowPass(1000), {40, 250}, {4000, 20000}},
        {"high pass at 2 kHz", highPass(2000), highPass(2000), {8000, 20000}, {40, 500}},
        {"low pass opened to 22 kHz, then at 1 kHz", lowPass(22000), lowPass(1000), {40, 250}, {4000, 20000}},
        {"high pass at 8 kHz, then at 500 Hz", highPass(8000), highPass(500), {2000, 20000}, {40, 125}},
    };
    const Spectrum whole(played(lowPass(22000), lowPass(22000)));
    for (const auto& c : cases) {
        const Spectrum filtered(played(c.first, c.then));
        const auto share = [&](Band band) {
            return filtered.between(band.from, band.to) / whole.between(band.from, band.to);
        };
        // Two octaves inside its cut-off a second-order filter keeps 99.6 % of the energy, two octaves outside 0.4 %.
        EXPECT_GT(share(c.kept), 0.9) << c.name;
        EXPECT_LT(share(c.stopped), 0.01) << c.name;
    }
}

} // namespace
