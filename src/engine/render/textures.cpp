#include "engine/render/textures.h"

#include "engine/core/assets.h"
#include "engine/draw/fonts.h"
#include "engine/render/bitmap.h"

#include <SDL_image.h>

#include <algorithm>
#include <atomic>
#include <future>
#include <thread>
#include <utility>

namespace engine {

namespace {
constexpr std::size_t mostLevels = 4;
constexpr int smallestLevel = 12;
constexpr int framesToKeepALine = 120;
} // namespace

Textures::Textures(SDL_Renderer& renderer) : renderer_(renderer), pictures_(assets::list().size() + 1) {
    // Left to the first load, this would happen on several threads at once.
    IMG_Init(IMG_INIT_PNG);
}

Textures::Bitmaps Textures::decode(Picture picture) {
    Bitmaps levels;
    if (picture.isSolid()) {
        levels.push_back(bitmap::blank(4, 4));
        SDL_FillRect(levels.back().get(), nullptr, ~Uint32{0});
        return levels;
    }
    levels.push_back(bitmap::load(assets::file(picture.id())));
    while (levels.size() < mostLevels && std::min(levels.back()->w, levels.back()->h) >= 2 * smallestLevel)
        levels.push_back(bitmap::halved(*levels.back()));
    return levels;
}

Owned<SDL_Texture> Textures::upload(SDL_Surface& bitmap) {
    Owned<SDL_Texture> texture = own(SDL_CreateTextureFromSurface(&renderer_, &bitmap), "make a texture");
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    return texture;
}

void Textures::upload(Picture picture, const Bitmaps& bitmaps) {
    for (const Owned<SDL_Surface>& level : bitmaps)
        pictures_[static_cast<std::size_t>(picture.id())].push_back(upload(*level));
}

void Textures::holdOnly(std::vector<Picture> pictures) {
    const auto idOf = [](Picture picture) { return picture.id(); };
    std::ranges::sort(pictures, {}, idOf);
    pictures.erase(std::ranges::unique(pictures).begin(), pictures.end());
    for (std::size_t id = 0; id < pictures_.size(); ++id)
        if (!std::ranges::binary_search(pictures, static_cast<int>(id), {}, idOf))
            pictures_[id].clear();
    std::erase_if(pictures, [&](Picture p) { return !pictures_[static_cast<std::size_t>(p.id())].empty(); });
    // The large ones go first, so that no core is left with one at the end.
    std::ranges::stable_sort(pictures, std::greater(), [](Picture p) { return p.pixels().x * p.pixels().y; });

    std::vector<std::packaged_task<Bitmaps()>> jobs;
    std::vector<std::future<Bitmaps>> results;
    for (const Picture picture : pictures)
        results.push_back(jobs.emplace_back([picture] { return decode(picture); }).get_future());
    std::atomic<std::size_t> next = 0;
    std::vector<std::jthread> workers(
        std::min<std::size_t>(std::max(std::thread::hardware_concurrency(), 1u), jobs.size()));
    for (std::jthread& worker : workers)
        worker = std::jthread([&] {
            for (std::size_t job = next++; job < jobs.size(); job = next++)
                std::exchange(jobs[job], {})();
        });
    for (std::size_t n = 0; n < pictures.size(); ++n)
        upload(pictures[n], results[n].get());
}

const Textures::Levels& Textures::of(Picture picture) {
    const Levels& levels = pictures_[static_cast<std::size_t>(picture.id())];
    if (levels.empty()) {
        upload(picture, decode(picture));
        if (std::ranges::count(loadedLate, picture) == 0)
            loadedLate.push_back(picture);
    }
    return levels;
}

const Textures::Line& Textures::of(const std::string& text, bool bold, int fontSize) {
    auto found = lines_.find(std::tie(fontSize, bold, text));
    if (found == lines_.end()) {
        Line line;
        // Text without a width, such as a lone joining mark, gives no bitmap and draws nothing.
        if (const Owned<SDL_Surface> bitmap{
                TTF_RenderUTF8_Blended(Fonts::get().at(fontSize, bold), text.c_str(), {255, 255, 255, 255})})
            line = {upload(*bitmap), {static_cast<float>(bitmap->w), static_cast<float>(bitmap->h)}};
        found = lines_.emplace(std::tuple(fontSize, bold, text), std::move(line)).first;
        ++linesRasterised;
    }
    found->second.lastUsed = frame_;
    return found->second;
}

void Textures::endFrame() {
    if (++frame_ % framesToKeepALine == 0)
        std::erase_if(lines_, [&](const auto& entry) { return frame_ - entry.second.lastUsed > framesToKeepALine; });
}

} // namespace engine
