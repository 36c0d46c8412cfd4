/*
 * Makes, reads and shrinks surfaces in one 32-bit layout, so that shrinking can treat a row as an
 * array of four-byte pixels. Loading converts whatever else the image library returns; a source in
 * another layout would be misread.
 */
#include "engine/render/bitmap.h"

#include <SDL_image.h>

#include <algorithm>
#include <array>

namespace engine::bitmap {

namespace {

using Pixel = std::array<Uint8, 4>;

Pixel* rowOf(const SDL_Surface& surface, int y) {
    // The pitch counts bytes and may include padding, so the step is taken before the cast to
    // pixels.
    return reinterpret_cast<Pixel*>(static_cast<Uint8*>(surface.pixels) + std::ptrdiff_t{y} * surface.pitch);
}

/// Colours count by their alpha, or the black of empty pixels would darken every edge.
Pixel average(const Pixel& a, const Pixel& b, const Pixel& c, const Pixel& d) {
    const unsigned alpha = 0u + a[3] + b[3] + c[3] + d[3];
    Pixel mixed{0, 0, 0, static_cast<Uint8>((alpha + 2) / 4)};
    // One opaque pixel of red 200 beside three empty ones gives red 200 at alpha 64. Four empty
    // ones skip both branches, which avoids dividing by zero.
    if (alpha == 4 * 255)
        for (std::size_t n = 0; n < 3; ++n)
            mixed[n] = static_cast<Uint8>((a[n] + b[n] + c[n] + d[n] + 2) / 4);
    else if (alpha > 0)
        for (std::size_t n = 0; n < 3; ++n)
            mixed[n] = static_cast<Uint8>((0u + a[n] * a[3] + b[n] * b[3] + c[n] * c[3] + d[n] * d[3]) / alpha);
    return mixed;
}

} // namespace

Owned<SDL_Surface> blank(int width, int height) {
    return own(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32), "make a bitmap");
}

Owned<SDL_Surface> load(const std::filesystem::path& file) {
    const std::string purpose = "read the picture " + file.string();
    Owned<SDL_Surface> loaded = own(IMG_Load(file.c_str()), purpose);
    if (loaded->format->format == SDL_PIXELFORMAT_RGBA32)
        return loaded;
    return own(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0), purpose);
}

Owned<SDL_Surface> halved(const SDL_Surface& source) {
    // Odd sides round up: a width of 5 gives 3, and the last column reads pixel 4 twice instead of
    // running past the edge.
    Owned<SDL_Surface> half = blank((source.w + 1) / 2, (source.h + 1) / 2);
    for (int y = 0; y < half->h; ++y) {
        const Pixel* upper = rowOf(source, 2 * y);
        const Pixel* lower = rowOf(source, std::min(2 * y + 1, source.h - 1));
        Pixel* target = rowOf(*half, y);
        for (int x = 0; x < half->w; ++x) {
            const int left = 2 * x;
            const int right = std::min(left + 1, source.w - 1);
            target[x] = average(upper[left], upper[right], lower[left], lower[right]);
        }
    }
    return half;
}

} // namespace engine::bitmap
