#pragma once

#include "engine/sound/sound_source.h"

#include <array>

/// The garage's ambience. The first loop always sounds under the music, and one drawn for each visit may join it.
class mus : public engine::Behaviour {
public:
    using Loops = std::array<engine::Ref<engine::SoundSource>, 3>;

    /// Each source is on an object of its own, which is switched off, and plays when that is switched on.
    explicit mus(const Loops& loops) : music(loops) {}

private:
    void onStart() override;
    void onFrame() override;
    void followVolume();

    Loops music;
    /// The loop drawn for this visit, from 1.
    int random = 0;
};
