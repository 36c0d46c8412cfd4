#pragma once

#include "engine/engine.h"

/// A side gun: it fires at the nearest enemy within its arc, out of the main gun's magazine.
class TurretLimitedAngles : public engine::Behaviour {
public:
    struct Settings {
        engine::Template bullet;
        /// The arc, as bearings: see `FiringArc`.
        float angleMin;
        float angleMax;
        /// The muzzle. Particles on it are played at every shot.
        engine::Ref<engine::Object> spawner;
        /// Seconds between shots.
        float kd;
        float dist;
        engine::Ref<engine::SoundSource> shoot;
    };

    explicit TurretLimitedAngles(Settings settings) : settings_(std::move(settings)) {}

    void Shoot();

private:
    void onStart() override;
    void onFrame() override;
    void onLateFrame() override;

    Settings settings_;
    engine::Ref<engine::Object> target;
    float curkd = 0;
};
