#pragma once

#include "engine/core/object.h"
#include "engine/core/shared.h"
#include "engine/sound/clip.h"

/// The turret that a car's first ability raises. It fires at the nearest target along its own x axis, and every shot
/// uses up some of the ability: with nothing to shoot at, it stays up.
class Turrel : public engine::Behaviour {
public:
    struct Ammunition {
        engine::Template bullet, fire, bulletGold, heavybullet;
        /// The light shot and the heavy one.
        engine::Clip shoot1, shoot2;
    };

    explicit Turrel(Ammunition loaded) : ammo(std::move(loaded)) {}

    static inline bool& HasTarget = engine::shared(false);

    /// How far it reaches.
    float distance = 10;
    /// How many degrees it may miss by, to either side.
    float accuracy = 3;

private:
    void onStart() override;
    void onFrame() override;
    void findTarget();
    void shoot();
    const engine::Template& round() const;

    Ammunition ammo;
    engine::Ref<engine::Object> Cam;
    engine::Ref<engine::Object> target;
    /// Seconds to the next shot.
    float kd = 0;
    /// For want of barrels, the collector's turret has turned on enemies.
    bool ColTarg = false;
};
