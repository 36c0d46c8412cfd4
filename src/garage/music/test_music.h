#pragma once

#include "engine/core/shared.h"
#include "engine/sound/sound_source.h"

#include <array>

/// Plays the game's tracks in turn, through every scene. In a race the music tells how the car is doing: it ducks
/// at a hit, dulls as health falls and thins out when the ammunition is gone.
class TestMusic : public engine::Behaviour {
public:
    using Tracks = std::array<engine::Clip, 9>;

    /// The saved "musNum". The first track is drawn by lot all the same.
    static inline int& Num = engine::shared(0);

    TestMusic(engine::SoundSource& source, const Tracks& tracks) : audio(source), M(tracks) {}

private:
    void onWake() override;
    void onStart() override;
    void onGui() override;
    void followTheRace();
    void playNext();

    static inline bool& created = engine::shared(false);

    engine::Ref<engine::SoundSource> audio;
    Tracks M;
    /// How far a hit has ducked the music; 0.1 halves the volume.
    float mute = 0;
};
