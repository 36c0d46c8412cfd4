#pragma once

#include "engine/draw/picture.h"
#include "engine/render/sdl.h"

#include <condition_variable>
#include <deque>
#include <future>
#include <map>
#include <optional>
#include <thread>
#include <vector>

namespace engine {

/// Every picture is built twice: for a 1080 x 1920 screen, and at half that size for the windows of most desktops.
enum class Detail { Full, Half };

/// The detail that a screen of this many pixels can show.
Detail detailFor(Vec2 screenPixels);

/// Gives the memory of the pictures that a scene has let go back to the system.
void returnFreedMemory();

/// Reads pictures on other threads, ahead of their use.
class PictureLoader {
public:
    /// A picture and then the same halved again and again, since one drawn very small would shimmer.
    using Bitmaps = std::vector<Owned<SDL_Surface>>;

    PictureLoader();

    /// Replaces what is waiting to be read. The first are read first, and what has been read already is kept.
    void request(const std::vector<Picture>& pictures, Detail detail);
    bool requested(Picture picture) const { return results_.contains(picture.id()); }
    /// Some requested picture has not been taken yet.
    bool reading() const { return !results_.empty(); }
    /// Waits for the picture, or reads it now if no thread has begun to.
    Bitmaps take(Picture picture);
    /// A requested picture that can be taken without waiting.
    std::optional<Picture> anyReady() const;

private:
    struct Job {
        Picture picture;
        std::packaged_task<Bitmaps()> read;
    };
    struct Result {
        Picture picture;
        std::future<Bitmaps> bitmaps;
    };

    void work(const std::stop_token& stop);

    Detail detail_ = Detail::Full;
    std::map<int, Result> results_;

    std::mutex mutex_;
    std::condition_variable_any wake_;
    /// Guarded by the mutex.
    std::deque<Job> jobs_;
    std::vector<std::jthread> workers_;
};

} // namespace engine
