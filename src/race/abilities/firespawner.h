#pragma once

#include "engine/core/object.h"

/// Emits copies of a template at a steady rate for as long as it is active.
class firespawner : public engine::Behaviour {
public:
    firespawner(engine::Template emitted, float ticksApart) : fire(std::move(emitted)), DPM(ticksApart) {}

    engine::Template fire;
    /// Ticks between two pieces.
    float DPM;
    /// The rotation of the pieces. `up` sets it to -90 and `down` to 90; `invert` then turns it round.
    float angle = 0;
    bool up = false;
    bool down = false;
    bool invert = false;
    /// Sputters: about one piece in twenty is left out.
    bool userandom = true;
    /// The first piece waits for a whole interval.
    bool usedelay = true;

private:
    void onStart() override;
    void onEnable() override;
    void onFrame() override;

    float timerBarrel = 0;
};
