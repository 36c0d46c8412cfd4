#pragma once

#include "engine/draw/picture.h"
#include "engine/render/sdl.h"

#include <map>
#include <vector>

namespace engine {

/// The pictures and lines of text that a renderer holds.
class Textures {
public:
    /// A picture at its full size and then halved again and again, since one drawn very small would shimmer.
    using Levels = std::vector<Owned<SDL_Texture>>;

    struct Line {
        Owned<SDL_Texture> texture;
        Vec2 pixels;
        int lastUsed = 0;
    };

    explicit Textures(SDL_Renderer& renderer);

    /// Loads these, on all cores, and lets go of every other picture.
    void holdOnly(std::vector<Picture> pictures);
    const Levels& of(Picture picture);
    const Line& of(const std::string& text, bool bold, int fontSize);
    /// Lets go of the lines that have not been drawn for a while.
    void endFrame();

    /// The pictures that were needed before they were loaded.
    std::vector<Picture> loadedLate;
    int linesRasterised = 0;

private:
    using Bitmaps = std::vector<Owned<SDL_Surface>>;

    static Bitmaps decode(Picture picture);
    void upload(Picture picture, const Bitmaps& bitmaps);
    Owned<SDL_Texture> upload(SDL_Surface& bitmap);

    SDL_Renderer& renderer_;
    std::vector<Levels> pictures_;
    std::map<std::tuple<int, bool, std::string>, Line, std::less<>> lines_;
    int frame_ = 0;
};

} // namespace engine
