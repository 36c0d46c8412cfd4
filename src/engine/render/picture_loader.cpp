#include "engine/render/picture_loader.h"

#include "engine/core/assets.h"
#include "engine/render/bitmap.h"

#include <SDL_image.h>

#include <algorithm>
#include <utility>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace engine {

namespace {

constexpr float longestHalfDetailSide = 1100;
constexpr std::size_t mostLevels = 4;
constexpr int smallestLevel = 16;
/// A picture this large is a road or a backdrop, and is never drawn small.
constexpr float backdropPixels = 500'000;
constexpr unsigned mostWorkers = 4;
/// Blocks this large come from the system and go straight back; the rasteriser's own are smaller.
constexpr int largeBlockBytes = 256 * 1024;

PictureLoader::Bitmaps read(Picture picture, Detail detail) {
    PictureLoader::Bitmaps levels;
    if (picture.isSolid()) {
        levels.push_back(bitmap::blank(4, 4));
        SDL_FillRect(levels.back().get(), nullptr, ~Uint32{0});
        return levels;
    }
    const std::string& path = assets::list()[static_cast<std::size_t>(picture.id())];
    levels.push_back(bitmap::load(assets::folder() / (detail == Detail::Half ? "half-" + path : path)));
    if (picture.pixels().x * picture.pixels().y >= backdropPixels)
        return levels;
    while (levels.size() < mostLevels && std::min(levels.back()->w, levels.back()->h) >= 2 * smallestLevel)
        levels.push_back(bitmap::halved(*levels.back()));
    return levels;
}

} // namespace

Detail detailFor(Vec2 screenPixels) {
    return std::max(screenPixels.x, screenPixels.y) <= longestHalfDetailSide ? Detail::Half : Detail::Full;
}

void returnFreedMemory() {
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

PictureLoader::PictureLoader() : workers_(std::clamp(std::thread::hardware_concurrency(), 1u, mostWorkers)) {
#ifdef __GLIBC__
    // Bitmaps live for a moment, on other threads; the large ones go straight back to the system when they are let
    // go. A lower bound would do the same for the rasteriser's own blocks, which it takes and lets go every frame.
    mallopt(M_MMAP_THRESHOLD, largeBlockBytes);
    mallopt(M_ARENA_MAX, 2);
#endif
    // Left to the first load, this would happen on several threads at once.
    IMG_Init(IMG_INIT_PNG);
    for (std::jthread& worker : workers_)
        worker = std::jthread([this](const std::stop_token& stop) { work(stop); });
}

void PictureLoader::work(const std::stop_token& stop) {
    std::unique_lock lock(mutex_);
    while (wake_.wait(lock, stop, [&] { return !jobs_.empty(); }) && !stop.stop_requested()) {
        Job job = std::move(jobs_.front());
        jobs_.pop_front();
        lock.unlock();
        job.read();
        lock.lock();
    }
}

void PictureLoader::request(const std::vector<Picture>& pictures, Detail detail) {
    const std::scoped_lock lock(mutex_);
    for (const Job& unbegun : std::exchange(jobs_, {}))
        results_.erase(unbegun.picture.id());
    std::erase_if(results_, [&](const auto& entry) {
        return detail != detail_ || std::ranges::count(pictures, entry.second.picture) == 0;
    });
    detail_ = detail;

    for (const Picture picture : pictures) {
        if (requested(picture))
            continue;
        Job& job = jobs_.emplace_back(Job{picture, std::packaged_task([=] { return read(picture, detail); })});
        results_[picture.id()] = {picture, job.read.get_future()};
    }
    wake_.notify_all();
}

PictureLoader::Bitmaps PictureLoader::take(Picture picture) {
    auto result = results_.extract(picture.id());
    bool begun = !result.empty();
    if (begun) {
        const std::scoped_lock lock(mutex_);
        begun = std::erase_if(jobs_, [&](const Job& job) { return job.picture == picture; }) == 0;
    }
    return begun ? result.mapped().bitmaps.get() : read(picture, detail_);
}

std::optional<Picture> PictureLoader::anyReady() const {
    for (const auto& [id, result] : results_)
        if (result.bitmaps.wait_for(std::chrono::seconds(0)) == std::future_status::ready)
            return result.picture;
    return std::nullopt;
}

} // namespace engine
