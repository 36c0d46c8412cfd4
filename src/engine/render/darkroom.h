#pragma once

#include "engine/render/renderer.h"

#include <filesystem>

namespace engine {

/// Draws frames into memory, for a game that has no window.
class Darkroom {
public:
    /// Draws the current frame, and gives it at the screen's size.
    Owned<SDL_Surface> develop();
    void save(const std::filesystem::path& file);
    DrawStats stats() const { return renderer_ ? renderer_->stats() : DrawStats(); }

private:
    std::optional<PictureLoader> loader_;
    Owned<SDL_Surface> film_;
    Owned<SDL_Renderer> target_;
    std::unique_ptr<Renderer> renderer_;
};

} // namespace engine
