#pragma once

#include "engine/sound/sounds.h"

#include <SDL_mixer.h>

#include <atomic>
#include <thread>

namespace engine {

/// Plays the game's `Sounds` on the audio device. Without one it does nothing, and the game is silent.
class Speaker {
public:
    Speaker();
    ~Speaker();
    Speaker(const Speaker&) = delete;
    Speaker& operator=(const Speaker&) = delete;

    /// Whether the effect with this clip id is in memory yet: it is read once a scene names it.
    bool holds(int clipId) const {
        const Effect& held = effects_[static_cast<std::size_t>(clipId)];
        return held.ready && held.chunk;
    }

private:
    struct Effect {
        /// Whoever sets it first reads the effect; the other waits for `ready`.
        std::atomic<bool> claimed = false;
        std::atomic<bool> ready = false;
        /// Set before `ready`; none if the clip is not an effect or could not be read.
        Mix_Chunk* chunk = nullptr;
        Uint64 startedAt = 0;
        float volume = 0;
    };

    /// Reads the effects of the clips that scenes name, as they name them.
    void loadEffects(const std::stop_token& stop);
    /// Reads it now if nobody has begun to.
    Mix_Chunk* chunkOf(int id);
    void play(Clip clip, float volume, float pan);
    void finishMix(std::span<Sint16> stereo);

    StreamMixer& streams_;
    bool open_ = false;
    /// By clip id.
    std::vector<Effect> effects_;
    std::jthread loader_;

    // The audio thread's own
    std::vector<float> block_;
    float limiterGain_ = 1;
};

} // namespace engine
