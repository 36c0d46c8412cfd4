#pragma once

#include "engine/draw/particles.h"

/// A supply drop. It smokes only in the event levels, in the colour of the player's car.
class Box : public engine::Behaviour {
public:
    explicit Box(engine::Particles& smoke) : SmokeGO(smoke.object()), Smoke(smoke) {}

private:
    void onStart() override;

    engine::Ref<engine::Object> SmokeGO;
    engine::Ref<engine::Particles> Smoke;
};
