#include "engine/render/renderer.h"

#include "engine/draw/fonts.h"
#include "engine/draw/stage.h"
#include "engine/input/gui_state.h"
#include "engine/render/survey.h"

#include <algorithm>
#include <span>
#include <utility>

namespace engine {

namespace {

/// A smaller level takes over once this many of a picture's pixels fall on one of the screen's.
constexpr float levelChange = 1.9f;
constexpr int largestFont = 400;

SDL_Color toBytes(Color color) {
    const auto byte = [](float channel) { return static_cast<Uint8>(channel > 0 ? clamp01(channel) * 255 + 0.5f : 0); };
    return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

/// How many runs back a quad looks for one of its own texture. Each run passed is a test, and past a few dozen the
/// runs are text, which has a texture a line.
constexpr std::size_t runsLookedBack = 24;
/// Around a quad's corners, in target pixels, so that quads that merely touch count as overlapping: a rasteriser may
/// give the pixels along a shared edge to either.
constexpr float overlapMargin = 1;

Bounds around(Bounds a, Bounds b) {
    return {{std::min(a.min.x, b.min.x), std::min(a.min.y, b.min.y)},
            {std::max(a.max.x, b.max.x), std::max(a.max.y, b.max.y)}};
}

Bounds areaOf(const std::array<SDL_Vertex, 4>& quad) {
    Bounds area{{quad[0].position.x, quad[0].position.y}, {quad[0].position.x, quad[0].position.y}};
    for (const SDL_Vertex& vertex : quad)
        area = around(area, {{vertex.position.x, vertex.position.y}, {vertex.position.x, vertex.position.y}});
    const Vec2 margin{overlapMargin, overlapMargin};
    return {area.min - margin, area.max + margin};
}

/// In pixels, for a quad that is turned.
constexpr float longestSoftwareSide = 200;

using Quad = std::array<Corner, 4>;

/// 0 for a quad too vast to be worth cutting up.
float longestSide(const Quad& quad) {
    const float side = std::max(distance(quad[0].at, quad[1].at), distance(quad[1].at, quad[2].at));
    return side < 64 * longestSoftwareSide ? side : 0;
}

std::array<Quad, 4> quarters(const Quad& quad) {
    const auto between = [](const Corner& a, const Corner& b) {
        return Corner{(a.at + b.at) / 2, (a.uv + b.uv) / 2, (a.color + b.color) * 0.5f};
    };
    const Corner top = between(quad[0], quad[1]), right = between(quad[1], quad[2]);
    const Corner bottom = between(quad[2], quad[3]), left = between(quad[3], quad[0]);
    const Corner middle = between(top, bottom);
    return {{{quad[0], top, middle, left},
             {top, quad[1], right, middle},
             {middle, right, quad[2], bottom},
             {left, middle, bottom, quad[3]}}};
}

} // namespace

Renderer::Renderer(SDL_Renderer& target, PictureLoader& loader) : target_(target), textures_(target, loader) {
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(&target, &info);
    software_ = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

void Renderer::drawFrame(const SDL_Rect& viewport) {
    const Stage& stage = Stage::get();
    const Detail detail = detailFor({static_cast<float>(viewport.w), static_cast<float>(viewport.h)});
    if (sceneSerial_ != stage.sceneSerial || detail != textures_.detail()) {
        ScenePictures pictures = picturesOfScene();
        textures_.holdOnly(pictures.all, detail);
        textures_.read(pictures.onScreen, true);
        unread_ = std::move(pictures.all);
    } else if (unread_) {
        // Read once the scene's first frame is out, so that reading them takes nothing from it.
        textures_.read(*std::exchange(unread_, std::nullopt));
    }
    sceneSerial_ = stage.sceneSerial;
    view_ = worldToPixels();
    screen_ = screenPixels();
    zoom_ = static_cast<float>(viewport.h) / screen_.y;
    quads_ = batchCount_ = 0;

    const Camera* camera = Camera::current();
    const Color background = camera ? camera->background : colors::black;
    SDL_RenderSetViewport(&target_, nullptr);
    SDL_SetRenderDrawColor(&target_, 0, 0, 0, 255);
    SDL_RenderClear(&target_);
    SDL_RenderSetViewport(&target_, &viewport);
    // Painted with a picture rather than filled, since a software rasteriser compiles each new way of drawing.
    if (background != colors::black && select(Picture::solid(), Blend::Normal)) {
        constexpr Rect wholeScreen{0, 0, 1, 1};
        box(centredOn(wholeScreen), extentOf(wholeScreen), wholePicture, background.withAlpha(1));
    }

    for (const Drawable* drawable : stage.showing())
        drawable->draw(*this);
    if (!stage.cover)
        drawGui();
    flush();
    textures_.endFrame();
}

void Renderer::drawGui() {
    for (const auto& [area, color, picture, label] : GuiState::get().drawings()) {
        const Affine toPixels = centredOn(area);
        if (select(picture, Blend::Normal)) {
            box(toPixels, extentOf(area), wholePicture, color);
            continue;
        }
        select(Picture::solid(), Blend::Normal);
        box(toPixels, extentOf(area.inset(0.004f, 0.004f)), wholePicture, colors::black.withAlpha(0.35f));
        const float em = screen_.y / 24;
        const Vec2 half = Vec2{Fonts::get().width(label, true), Fonts::get().lineHeight()} / 2;
        text(label, true, toPixels * Affine::from({}, 0, {em, em}), {-half, half}, color);
    }
}

bool Renderer::select(Picture picture, Blend blend) {
    picture_ = picture;
    blend_ = blend;
    texture_ = nullptr;
    return static_cast<bool>(picture);
}

SDL_Texture* Renderer::levelFor(const std::array<Corner, 4>& corners) {
    Textures::Levels& levels = textures_.of(picture_);
    const auto density = [&](const Corner& other) {
        const float texels = ((other.uv - corners[0].uv) * levels.front().pixels).length();
        return texels / (distance(other.at, corners[0].at) * zoom_);
    };
    // The level follows the side that is shrunk least, so nothing is blurred more than it must be.
    std::size_t level = 0;
    for (float crowding = std::min(density(corners[1]), density(corners[3]));
         crowding >= levelChange && level + 1 < levels.size(); crowding /= 2)
        ++level;
    return textures_.texture(levels[level]);
}

void Renderer::quad(const std::array<Corner, 4>& corners) {
    if (!boundsOf(corners).overlaps({{}, screen_}))
        return;
    // One level serves all of a drawable's quads, which keeps them in one batch.
    if (!texture_)
        texture_ = levelFor(corners);
    add(texture_, blend_, corners);
}

void Renderer::text(const std::string& line, bool bold, const Affine& toPixels, Bounds box, Color color) {
    const float em = toPixels.yAxis.length() * zoom_;
    if (em < 2 || !toPixels.around(box).overlaps({{}, screen_}))
        return;
    const Textures::Sized& drawn = textures_.of(line, bold, std::min(roundToInt(em), largestFont));
    if (!drawn.texture)
        return;

    Vec2 origin = toPixels.point({box.min.x, box.max.y});
    Vec2 across = toPixels.vector({box.size().x, 0});
    Vec2 down = toPixels.vector({0, -box.size().y});
    // Upright text is sharpest pixel for pixel, which is worth being a hair off its measured width.
    const Vec2 natural = drawn.pixels / zoom_;
    if (std::abs(across.y) < 0.01f && across.x > 0 && down.y > 0) {
        const bool closeEnough = std::abs(natural.x - across.x) <= std::max(2.f, across.x / 50);
        const float width = closeEnough ? natural.x : across.x;
        origin += Vec2{across.x - width, down.y - natural.y} / 2;
        across = {width, 0};
        down = {0, natural.y};
        origin = Vec2{std::round(origin.x * zoom_), std::round(origin.y * zoom_)} / zoom_;
    }
    add(drawn.texture.get(), Blend::Normal,
        {{{origin, {0, 0}, color},
          {origin + across, {1, 0}, color},
          {origin + across + down, {1, 1}, color},
          {origin + down, {0, 1}, color}}});
}

void Renderer::add(SDL_Texture* texture, Blend blend, const std::array<Corner, 4>& corners) {
    // SDL's software renderer overflows on large triangles, and garbles their picture.
    if (software_ && corners[0].at.y != corners[1].at.y && longestSide(corners) * zoom_ > longestSoftwareSide) {
        for (const auto& quarter : quarters(corners))
            add(texture, blend, quarter);
        return;
    }
    std::array<SDL_Vertex, 4> vertices{};
    // Nearly every quad is of one colour, which is worth converting once.
    const SDL_Color flat = toBytes(corners[0].color);
    for (std::size_t n = 0; n < corners.size(); ++n) {
        const Corner& corner = corners[n];
        vertices[n] = {{corner.at.x * zoom_, corner.at.y * zoom_},
                       corner.color == corners[0].color ? flat : toBytes(corner.color),
                       {clamp01(corner.uv.x), clamp01(corner.uv.y)}};
    }
    // SDL's software renderer takes any upright quad for a plain copy, even one whose picture lies on its side.
    if (software_ && corners[0].at.y != corners[1].at.y) {
        SDL_FPoint& last = vertices.back().position;
        last = {last.x + 0.01f, last.y + 0.01f};
    } else if (software_) {
        // A copy's place and size are cut to whole pixels separately, which would leave gaps between neighbours.
        for (SDL_Vertex& vertex : vertices)
            vertex.position = {std::round(vertex.position.x), std::round(vertex.position.y)};
    }

    Batch& batch = batchFor(texture, blend, areaOf(vertices));
    const auto first = static_cast<int>(batch.vertices.size());
    batch.vertices.insert(batch.vertices.end(), vertices.begin(), vertices.end());
    for (const int corner : {0, 1, 2, 0, 2, 3})
        batch.indices.push_back(first + corner);
    ++quads_;
}

Renderer::Batch& Renderer::batchFor(SDL_Texture* texture, Blend blend, Bounds area) {
    // A quad drawn sooner than it was asked for is drawn before the runs it passes, so it must cover none of them.
    const std::size_t oldest = batchesUsed_ - std::min(batchesUsed_, runsLookedBack);
    for (std::size_t n = batchesUsed_; n-- > oldest;) {
        Batch& batch = batches_[n];
        if (batch.texture == texture && batch.blend == blend) {
            batch.area = around(batch.area, area);
            return batch;
        }
        if (batch.area.overlaps(area))
            break;
    }
    if (batchesUsed_ == batches_.size())
        batches_.emplace_back();
    Batch& fresh = batches_[batchesUsed_++];
    fresh.texture = texture;
    fresh.blend = blend;
    fresh.area = area;
    fresh.vertices.clear();
    fresh.indices.clear();
    return fresh;
}

void Renderer::flush() {
    for (Batch& batch : std::span(batches_).first(batchesUsed_)) {
        SDL_SetTextureBlendMode(batch.texture,
                                batch.blend == Blend::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND);
        SDL_RenderGeometry(&target_, batch.texture, batch.vertices.data(), static_cast<int>(batch.vertices.size()),
                           batch.indices.data(), static_cast<int>(batch.indices.size()));
    }
    batchCount_ += static_cast<int>(batchesUsed_);
    batchesUsed_ = 0;
}

DrawStats Renderer::stats() const {
    DrawStats result{
        quads_, batchCount_, textures_.megabytes(), textures_.linesRasterised, textures_.uploadMilliseconds, {}};
    for (const Picture picture : textures_.loadedLate)
        result.loadedLate.push_back(picture.name());
    return result;
}

} // namespace engine
