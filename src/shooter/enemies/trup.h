#pragma once

#include "engine/core/random.h"
#include "engine/physics/body.h"

/// Flings a piece of a corpse along its own up, spinning.
class trup : public engine::Behaviour {
public:
    explicit trup(engine::Body& piece) : trash(piece) {}

private:
    void onStart() override {
        const float mass = trash->mass();
        trash->addTorque(engine::random::real(-60 * mass, 60 * mass));
        trash->addRelativeForce({0, 240 * mass});
    }

    engine::Ref<engine::Body> trash;
};
