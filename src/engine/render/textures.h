#pragma once

#include "engine/render/picture_loader.h"

namespace engine {

/// The pictures and lines of text that a renderer holds.
class Textures {
public:
    struct Sized {
        Owned<SDL_Texture> texture;
        Vec2 pixels;
        /// A picture's smaller levels stay here until one is drawn, since most are never drawn at all.
        Owned<SDL_Surface> bitmap;
    };
    /// Largest first, each half the size of the one before.
    using Levels = std::vector<Sized>;

    Textures(SDL_Renderer& renderer, PictureLoader& loader);

    /// Lets go of every other picture, and of all of them at another detail.
    void holdOnly(const std::vector<Picture>& pictures, Detail detail);
    /// Has those of these that are not held read, in this order, in place of what was waiting to be read. While more
    /// of the scene's pictures are to be asked for, the memory that reading frees is kept for them.
    void read(std::vector<Picture> pictures, bool moreToCome = false);
    Detail detail() const { return detail_; }
    Levels& of(Picture picture);
    /// The level's texture, made now if it has not been drawn before.
    SDL_Texture* texture(Sized& level);
    /// Text without a width, such as a lone joining mark, has no texture.
    const Sized& of(const std::string& text, bool bold, int fontSize);
    /// Takes in a few of the pictures that have been read, and lets go of lines that have not been drawn for a while.
    void endFrame();
    /// Of the pictures held.
    double megabytes() const;

    /// The pictures that were needed without having been asked for.
    std::vector<Picture> loadedLate;
    int linesRasterised = 0;
    double uploadMilliseconds = 0;

private:
    struct Line {
        Sized drawn;
        int lastUsed = 0;
    };

    Levels& levelsOf(Picture picture) { return pictures_[static_cast<std::size_t>(picture.id())]; }
    /// Roughly, before it is read.
    float pixelsOf(Picture picture) const;
    void takeIn(Picture picture);
    Sized upload(SDL_Surface& bitmap);

    SDL_Renderer& renderer_;
    PictureLoader& loader_;
    Detail detail_ = Detail::Full;
    std::vector<Levels> pictures_;
    std::map<std::tuple<int, bool, std::string>, Line, std::less<>> lines_;
    int frame_ = 0;
    float uploadAllowance_ = 0;
    /// The scene's pictures are still coming in.
    bool takingIn_ = false;
};

} // namespace engine
