#pragma once

#include "engine/draw/canvas.h"
#include "engine/render/draw_stats.h"
#include "engine/render/textures.h"

#include <optional>

namespace engine {

/// Draws the stage with an SDL renderer, one call for each run of quads that share a texture. A quad may join an
/// earlier run of its own texture past runs it does not touch, since what does not overlap is the same in any order.
class Renderer : private Canvas {
public:
    Renderer(SDL_Renderer& target, PictureLoader& loader);

    /// Draws the frame into `viewport`, which has the screen's shape at any size.
    void drawFrame(const SDL_Rect& viewport);
    DrawStats stats() const;

private:
    const Affine& view() const override { return view_; }
    bool select(Picture picture, Blend blend) override;
    void quad(const std::array<Corner, 4>& corners) override;
    void text(const std::string& line, bool bold, const Affine& toPixels, Bounds box, Color color) override;
    bool drawsText() const override { return true; }

    void drawGui();
    SDL_Texture* levelFor(const std::array<Corner, 4>& corners);
    void add(SDL_Texture* texture, Blend blend, const std::array<Corner, 4>& corners);
    struct Batch {
        SDL_Texture* texture = nullptr;
        Blend blend = Blend::Normal;
        /// In target pixels, around all of its quads.
        Bounds area;
        std::vector<SDL_Vertex> vertices;
        std::vector<int> indices;
    };
    /// The run that a quad of this texture and blend over `area` can join.
    Batch& batchFor(SDL_Texture* texture, Blend blend, Bounds area);
    void flush();

    SDL_Renderer& target_;
    Textures textures_;
    bool software_;
    int sceneSerial_ = -1;
    /// The pictures of a new scene that are not on its first frame, until that frame has been shown.
    std::optional<std::vector<Picture>> unread_;

    Affine view_;
    Vec2 screen_;
    /// Target pixels to a screen pixel.
    float zoom_ = 1;
    Picture picture_;
    Blend blend_ = Blend::Normal;
    SDL_Texture* texture_ = nullptr;

    /// The frame's runs in the order they are drawn; the first `batchesUsed_` are this frame's, and the rest are
    /// kept for their memory.
    std::vector<Batch> batches_;
    std::size_t batchesUsed_ = 0;
    int quads_ = 0;
    int batchCount_ = 0;
};

} // namespace engine
