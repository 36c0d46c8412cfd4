#include "engine/render/textures.h"

#include "engine/core/assets.h"
#include "engine/draw/fonts.h"

#include <algorithm>
#include <ctime>

namespace engine {

namespace {
/// The pixels that a frame may turn into textures before they are needed. Little enough to keep a frame well within
/// a millisecond even on a software rasteriser; a picture that is needed sooner is taken in when it is drawn.
constexpr float uploadPixelsPerFrame = 32 * 1024;
constexpr int framesToKeepALine = 120;

double threadMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}
} // namespace

Textures::Textures(SDL_Renderer& renderer, PictureLoader& loader)
    : renderer_(renderer), loader_(loader), pictures_(assets::list().size() + 1) {}

Textures::Sized Textures::upload(SDL_Surface& bitmap) {
    const double began = threadMilliseconds();
    Owned<SDL_Texture> texture = own(SDL_CreateTextureFromSurface(&renderer_, &bitmap), "make a texture");
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    uploadMilliseconds += threadMilliseconds() - began;
    return {std::move(texture), {static_cast<float>(bitmap.w), static_cast<float>(bitmap.h)}};
}

float Textures::pixelsOf(Picture picture) const {
    const Vec2 size = picture.pixels() * (detail_ == Detail::Half ? 0.5f : 1.f);
    return size.x * size.y;
}

void Textures::takeIn(Picture picture) {
    Levels& levels = levelsOf(picture);
    for (Owned<SDL_Surface>& level : loader_.take(picture)) {
        const Vec2 pixels{static_cast<float>(level->w), static_cast<float>(level->h)};
        levels.push_back({nullptr, pixels, std::move(level)});
    }
    // The largest is the one that nearly every picture is drawn at.
    texture(levels.front());
}

SDL_Texture* Textures::texture(Sized& level) {
    if (!level.texture) {
        level.texture = upload(*level.bitmap).texture;
        level.bitmap.reset();
    }
    return level.texture.get();
}

void Textures::holdOnly(const std::vector<Picture>& pictures, Detail detail) {
    std::vector<Levels> kept(pictures_.size());
    if (detail == detail_)
        for (const Picture picture : pictures)
            kept[static_cast<std::size_t>(picture.id())] = std::move(levelsOf(picture));
    pictures_.swap(kept);
    // What the last scene held would otherwise stay with the game for good, and the new scene's bitmaps with it.
    if (std::ranges::any_of(kept, [](const Levels& levels) { return !levels.empty(); })) {
        kept.clear();
        returnFreedMemory();
    }
    detail_ = detail;
}

void Textures::read(std::vector<Picture> pictures, bool moreToCome) {
    std::erase_if(pictures, [&](Picture picture) { return !levelsOf(picture).empty(); });
    loader_.request(pictures, detail_);
    takingIn_ = !moreToCome && !pictures.empty();
}

Textures::Levels& Textures::of(Picture picture) {
    if (levelsOf(picture).empty()) {
        if (!loader_.requested(picture) && std::ranges::count(loadedLate, picture) == 0)
            loadedLate.push_back(picture);
        takeIn(picture);
    }
    return levelsOf(picture);
}

const Textures::Sized& Textures::of(const std::string& text, bool bold, int fontSize) {
    auto found = lines_.find(std::tie(fontSize, bold, text));
    if (found == lines_.end()) {
        const Owned<SDL_Surface> bitmap{
            TTF_RenderUTF8_Blended(Fonts::get().at(fontSize, bold), text.c_str(), {255, 255, 255, 255})};
        found = lines_.emplace(std::tuple(fontSize, bold, text), Line{bitmap ? upload(*bitmap) : Sized{}}).first;
        ++linesRasterised;
    }
    found->second.lastUsed = frame_;
    return found->second.drawn;
}

double Textures::megabytes() const {
    double bytes = 0;
    for (const Levels& levels : pictures_)
        for (const Sized& level : levels)
            bytes += 4.0 * level.pixels.x * level.pixels.y;
    return bytes / (1 << 20);
}

void Textures::endFrame() {
    // What a frame leaves unused is saved up, so that a large picture gets its turn; but only while one is waiting,
    // so that nothing can come in a rush.
    std::optional<Picture> ready = loader_.anyReady();
    uploadAllowance_ = ready ? uploadAllowance_ + uploadPixelsPerFrame : 0;
    for (float pixels = 0; ready && (pixels = pixelsOf(*ready)) <= uploadAllowance_; ready = loader_.anyReady()) {
        uploadAllowance_ -= pixels;
        takeIn(*ready);
    }
    if (takingIn_ && !loader_.reading()) {
        takingIn_ = false;
        returnFreedMemory();
    }
    if (++frame_ % framesToKeepALine == 0)
        std::erase_if(lines_, [&](const auto& entry) { return frame_ - entry.second.lastUsed > framesToKeepALine; });
}

} // namespace engine
