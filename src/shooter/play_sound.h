#pragma once

#include "engine/core/component.h"
#include "engine/sound/clip.h"

/// Plays one effect when its object starts. The object needs a `SoundSource`.
class PlaySound : public engine::Behaviour {
public:
    explicit PlaySound(engine::Clip effect, float gain = 1) : sound(effect), volume(gain) {}

    /// Adds one to the object, with that source.
    static void addTo(engine::Object& object, engine::Clip effect, float gain = 1);

    engine::Clip sound;
    float volume;

private:
    void onStart() override;
};
