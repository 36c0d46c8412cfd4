#pragma once

#include "engine/core/error.h"

#include <SDL.h>

#include <memory>
#include <string>

namespace engine {

struct SdlDeleter {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
    void operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
    void operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
    void operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }
};

template <class T>
using Owned = std::unique_ptr<T, SdlDeleter>;

/// Takes what an SDL call made, or throws "cannot <purpose>" with SDL's reason.
template <class T>
Owned<T> own(T* made, const std::string& purpose) {
    if (!made)
        throw Error("cannot " + purpose + ": " + SDL_GetError());
    return Owned<T>(made);
}

} // namespace engine
