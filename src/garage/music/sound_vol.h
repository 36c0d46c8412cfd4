#pragma once

#include "engine/sound/sound_source.h"

/// Sets its object's sound source to a share of the player's effects volume.
class SoundVol : public engine::Behaviour {
public:
    explicit SoundVol(float share = 1) : vol(share) {}

private:
    void onStart() override;

    float vol;
};
