/*
 * Adds up what each stream's voice reads from its file, filtered and scaled. `mix` copies the
 * streams under the lock and renders from the copy, so the other methods wait no longer than the
 * copying takes. The copy shares each voice, which keeps it alive if it is stopped meanwhile, and
 * new settings are heard from the next `mix`.
 */
#include "engine/sound/stream_mixer.h"

#include "engine/sound/filter.h"
#include "engine/sound/ogg_file.h"

#include <algorithm>
#include <optional>

namespace engine {

namespace {
/// The volume covers this share of the way to its setting with each sample: no click, and no lag that can be heard.
constexpr float volumeGlide = 0.002f;
} // namespace

/// What only the mixing thread touches.
struct StreamMixer::Voice {
    std::string path;
    float volume;
    std::optional<OggFile> file;
    Filter lowPass{Filter::Pass::Low};
    Filter highPass{Filter::Pass::High};

    void render(std::span<float> block, const Settings& settings);
};

void StreamMixer::Voice::render(std::span<float> block, const Settings& settings) {
    // Opened here rather than in `start`, so the game's thread does not wait for the disk.
    if (!file)
        file.emplace(path);
    std::size_t filled = file->read(block);
    while (settings.loop && filled < block.size()) {
        file->rewind();
        const std::size_t more = file->read(block.subspan(filled));
        // A file that gives nothing even from its start would loop for ever.
        if (more == 0)
            break;
        filled += more;
    }
    std::ranges::fill(block.subspan(filled), 0.f);

    lowPass.apply(block, settings.lowPassCutoff);
    if (settings.highPass)
        highPass.apply(block, settings.highPassCutoff);
    for (float& sample : block) {
        const float gap = settings.volume - volume;
        // From 0 towards 1 the first samples get 0.002 and 0.003996; the last 0.0001 is taken in
        // one step, as the glide alone would only creep closer.
        volume = std::abs(gap) < 1e-4f ? settings.volume : volume + gap * volumeGlide;
        sample *= volume;
    }
}

int StreamMixer::start(std::string file, const Settings& settings) {
    auto voice = std::make_shared<Voice>();
    voice->path = std::move(file);
    // From silence, as the game may not have set the volume yet.
    voice->volume = 0;
    const std::scoped_lock lock(mutex_);
    // Counted up before use, so the first stream is 1 and 0 can mean none.
    streams_[++lastNumber_] = {std::move(voice), settings};
    return lastNumber_;
}

void StreamMixer::adjust(int stream, const Settings& settings) {
    const std::scoped_lock lock(mutex_);
    // Throws for a number that is not there, so a stopped stream must not be adjusted.
    streams_.at(stream).settings = settings;
}

void StreamMixer::stop(int stream) {
    const std::scoped_lock lock(mutex_);
    streams_.erase(stream);
}

void StreamMixer::hold(bool held) {
    const std::scoped_lock lock(mutex_);
    held_ = held;
}

void StreamMixer::mix(std::span<float> stereo) {
    std::map<int, Stream> playing;
    // While held, the copy stays empty: no file is read, and so each keeps its place.
    if (const std::scoped_lock lock(mutex_); !held_)
        playing = streams_;

    std::ranges::fill(stereo, 0.f);
    block_.resize(stereo.size());
    for (const auto& [number, stream] : playing) {
        stream.voice->render(block_, stream.settings);
        std::ranges::transform(stereo, block_, stereo.begin(), std::plus());
    }
}

} // namespace engine
