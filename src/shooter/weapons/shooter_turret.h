#pragma once

#include "engine/core/object.h"
#include "engine/sound/sound_source.h"

/// A gun on the hero's side. It turns its right axis to the nearest enemy in sight, and fires while it has rounds.
class ShooterTurret : public engine::Behaviour {
public:
    struct Gun {
        /// Seconds between shots.
        float cooldown;
        int ammo;
        /// The half-angle of its spread, in degrees.
        float accuracy;
        float Damage;
        float Bleeding;
        float Speed;
        float Repulsion;
        /// How far it looks for a target.
        float maxdist = 10;
    };

    struct Parts {
        engine::Ref<engine::Object> Marker;
        /// Shows its range, until the last round is fired.
        engine::Ref<engine::Object> Zone;
        /// Without the first muzzle it fires from its middle; without the second, one round at a time.
        engine::Ref<engine::Object> shootpoint_1;
        engine::Ref<engine::Object> shootpoint_2;
        engine::Template Bullet;
        engine::Clip shoot;
    };

    ShooterTurret(Gun stats, Parts parts) : gun(stats), parts_(std::move(parts)) {}

    Gun gun;

private:
    void onStart() override;
    void onFrame() override;
    void onLateFrame() override;

    void fire();
    void Shoot(const engine::Object& pos) const;

    Parts parts_;
    engine::Ref<engine::SoundSource> audio;
    engine::Ref<engine::Object> nearest;
    float cur_cooldown = 0;
};
