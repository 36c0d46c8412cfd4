#pragma once

#include "engine/core/service.h"
#include "engine/sound/sound_source.h"
#include "engine/sound/stream_mixer.h"

#include <deque>
#include <functional>

namespace engine {

/// The game's side of the sound: what plays, whether or not anything is there to hear it.
class Sounds : public Service<Sounds> {
public:
    /// `pan` runs from -1, left, to 1, right.
    void playEffect(Clip clip, float volume, float pan = 0);
    void startStream(SoundSource& source);
    void stopStream(SoundSource& source);
    /// Hands the sources' volumes and filters to the mixer.
    void endFrame();

    std::vector<std::string> takeStarted();

    StreamMixer mixer;
    /// Set while there is an audio device.
    std::function<void(Clip clip, float volume, float pan)> speaker;

private:
    void note(Clip clip);
    static StreamMixer::Settings settingsOf(const SoundSource& source);

    std::vector<SoundSource*> streaming_;
    std::deque<Clip> started_;
};

} // namespace engine
