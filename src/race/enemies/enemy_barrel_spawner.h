#pragma once

#include "engine/core/object.h"
#include "engine/sound/clip.h"

/// Drops or fires copies of a template from where it stands, turned as it is, to a steady beat.
class EnemyBarrelSpawner : public engine::Behaviour {
public:
    struct Settings {
        engine::Template barrel{};
        /// Ticks between two drops.
        float DPM = 100;
        /// Ticks since the last one.
        float timerBarrel = -1;
        /// Each drop is heard as a gun's `shot`, or as a rocket's `zap`.
        bool shoot = false, rocket = false;
        engine::Clip shot{}, zap{};
        /// Drops one at the start, and no more.
        bool statick = false;
    };

    explicit EnemyBarrelSpawner(Settings settings) : settings_(std::move(settings)) {}

private:
    void onStart() override;
    void onFrame() override;
    void drop() const;

    Settings settings_;
    engine::Ref<engine::Object> Cam;
};
