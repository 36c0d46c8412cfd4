/*
 * Draws a frame into a surface kept between calls and returns a reduced copy, which saving writes
 * out as a PNG.
 */
#include "engine/render/darkroom.h"

#include "engine/device/screen.h"
#include "engine/render/bitmap.h"

#include <SDL_image.h>

namespace engine {

Owned<SDL_Surface> Darkroom::develop() {
    // The software renderer does not smooth what it turns, so the frame is drawn twice as large and halved.
    const SDL_Rect viewport{0, 0, 2 * screen::width(), 2 * screen::height()};
    if (!film_ || film_->w != viewport.w || film_->h != viewport.h) {
        // The renderer refers to the target and the loader, and the target draws into the film, so
        // they are let go in that order before any is replaced.
        renderer_.reset();
        target_.reset();
        film_ = bitmap::blank(viewport.w, viewport.h);
        target_ = own(SDL_CreateSoftwareRenderer(film_.get()), "draw without a window");
        renderer_ = std::make_unique<Renderer>(*target_, loader_.emplace());
    }
    renderer_->drawFrame(viewport);
    // SDL queues its drawing, so the film is complete only after this.
    SDL_RenderFlush(target_.get());
    return bitmap::halved(*film_);
}

void Darkroom::save(const std::filesystem::path& file) {
    const std::string purpose = "write the picture " + file.string();
    const Owned<SDL_Surface> opaque = own(SDL_ConvertSurfaceFormat(develop().get(), SDL_PIXELFORMAT_RGB24, 0), purpose);
    if (IMG_SavePNG(opaque.get(), file.c_str()) != 0)
        throw Error("cannot " + purpose + ": " + IMG_GetError());
}

} // namespace engine
