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

private:
    struct Effect {
        std::atomic<Mix_Chunk*> chunk = nullptr;
        Uint64 startedAt = 0;
        float volume = 0;
    };

    void loadEffects(const std::stop_token& stop);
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
