#include "support/likeness.h"

#include <cmath>
#include <ostream>
#include <vector>

namespace {

/// Drawn with other renderers, the same picture differs by some 1 to 5 in each channel, and a white or flat-coloured
/// window by 17 or more.
constexpr double mostMeanDifference = 10;
/// Alike pictures correlate at 0.98 or more; blank boxes in the places of the pictures at 0.35 or less.
constexpr double leastCorrelation = 0.9;
/// The side of the squares, in pixels, that the correlation compares: small enough for the shapes of the pictures,
/// large enough that one renderer's smoothing is like another's.
constexpr int square = 4;

const Uint8* pixelAt(const SDL_Surface& picture, int x, int y) {
    return static_cast<const Uint8*>(picture.pixels) + std::ptrdiff_t{y} * picture.pitch + std::ptrdiff_t{x} * 4;
}

double brightness(const Uint8* pixel) {
    return 0.299 * pixel[0] + 0.587 * pixel[1] + 0.114 * pixel[2];
}

double correlationOf(const std::vector<double>& a, const std::vector<double>& b) {
    const auto mean = [](const std::vector<double>& values) {
        double sum = 0;
        for (const double value : values)
            sum += value;
        return sum / static_cast<double>(values.size());
    };
    const double meanA = mean(a);
    const double meanB = mean(b);
    double both = 0;
    double onlyA = 0;
    double onlyB = 0;
    for (std::size_t n = 0; n < a.size(); ++n) {
        both += (a[n] - meanA) * (b[n] - meanB);
        onlyA += (a[n] - meanA) * (a[n] - meanA);
        onlyB += (b[n] - meanB) * (b[n] - meanB);
    }
    return onlyA > 0 && onlyB > 0 ? both / std::sqrt(onlyA * onlyB) : 0;
}

} // namespace

bool Likeness::alike() const {
    return meanDifference <= mostMeanDifference && correlation >= leastCorrelation;
}

Likeness likeness(const SDL_Surface& window, const SDL_Surface& shot) {
    // The picture fills the window one way, and has an even margin on each side the other way.
    const bool letterboxed = window.w - shot.w <= 1 || window.h - shot.h <= 1;
    if (window.w < shot.w || window.h < shot.h || !letterboxed)
        return {};
    const int left = (window.w - shot.w) / 2;
    const int top = (window.h - shot.h) / 2;
    static constexpr Uint8 black[4]{0, 0, 0, 255};
    const auto expected = [&](int x, int y) {
        const bool inside = x >= left && x < left + shot.w && y >= top && y < top + shot.h;
        return inside ? pixelAt(shot, x - left, y - top) : black;
    };

    double difference = 0;
    for (int y = 0; y < window.h; ++y)
        for (int x = 0; x < window.w; ++x) {
            const Uint8* got = pixelAt(window, x, y);
            const Uint8* want = expected(x, y);
            for (int n = 0; n < 3; ++n)
                difference += std::abs(got[n] - want[n]);
        }

    // Only within the picture, as the black margins would make any picture in the middle look alike.
    const int across = shot.w / square;
    const int down = shot.h / square;
    std::vector<double> seen(static_cast<std::size_t>(across * down));
    std::vector<double> meant(seen.size());
    for (int y = 0; y < down * square; ++y)
        for (int x = 0; x < across * square; ++x) {
            const auto cell = static_cast<std::size_t>(y / square * across + x / square);
            seen[cell] += brightness(pixelAt(window, left + x, top + y));
            meant[cell] += brightness(pixelAt(shot, x, y));
        }
    return {difference / (3.0 * window.w * window.h), correlationOf(seen, meant)};
}

std::ostream& operator<<(std::ostream& out, const Likeness& likeness) {
    return out << "a mean difference of " << likeness.meanDifference << " a channel and a correlation of "
               << likeness.correlation;
}
