#pragma once

#include "engine/core/object.h"

/// A shot of the hero or his turret, flying along its right axis. An enemy that it meets takes the damage of a plain
/// one and decides whether it flies on; an explosive one leaves that to its blast.
class ShooterBullet : public engine::Behaviour {
public:
    struct Setup {
        float lifetime = 1;
        /// The puff where it meets a wall.
        engine::Template DestroyParticle;
        engine::Template Explosion;
    };

    explicit ShooterBullet(Setup setup) : setup_(std::move(setup)) {}

    // Whoever fires it sets these.
    float damage = 0;
    float bleeding = 0;
    float speed = 0;
    float repulsion = 0;
    float explosionRange = 0;

    /// Turns an explosive shot into its blast; a plain one is left alone.
    void EXPLOSION();

private:
    void onStart() override;
    void onFrame() override;
    void onTrigger(engine::Object& other) override;

    Setup setup_;
};
