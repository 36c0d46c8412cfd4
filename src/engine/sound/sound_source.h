#pragma once

#include "engine/core/component.h"
#include "engine/sound/clip.h"

namespace engine {

/// Plays clips on real time, whatever the time scale.
class SoundSource : public Component {
public:
    explicit SoundSource(Clip first = {}) : clip(first) {}
    ~SoundSource() override;

    Clip clip;
    float volume = 1;
    bool loop = false;
    /// Plays `clip` whenever it is enabled.
    bool autoPlay = false;

    /// Cut-offs in hertz, clamped to the audible range.
    float lowPassCutoff = 22000;
    float highPassCutoff = 1200;
    bool highPass = false;

    /// Starts `clip` from its beginning. A streamed one follows the volume and filters, and stops when disabled.
    void play();
    void stop();
    bool isPlaying() const;
    /// Plays over whatever else sounds, at `gain` times the source's volume, and outlives the source.
    void playOnce(Clip effect, float gain = 1);

private:
    friend class Sounds;

    void onEnable() override;
    void onDisable() override;

    double endsAt_ = 0;
    int stream_ = 0;
};

namespace sound {

/// Plays once, quieter and more to one side the further `position` is from the camera.
void playAt(Clip effect, Vec2 position, float volume);

} // namespace sound
} // namespace engine
