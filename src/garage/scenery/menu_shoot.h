#pragma once

#include "engine/core/object.h"

/// Fires the displayed car's gun, in a pattern that shows what kind of gun it is.
class MenuShoot : public engine::Behaviour {
public:
    /// A twin gun moves its muzzle between these two places in its parent.
    static constexpr engine::Vec2 rightBarrel{0.8f, 2.4f}, leftBarrel{-0.8f, 2.4f};
    /// The Vrell's shots appear this far ahead of its muzzle.
    static constexpr float vrellReach = 0.45f;

    /// Shots are spawned turned to about 90 degrees, so they must fly along their own +x. The flame is not turned.
    MenuShoot(engine::Object& muzzle, engine::Template shot, engine::Template flame)
        : spawner(muzzle), bullet(std::move(shot)), fire(std::move(flame)) {}

private:
    void onStep() override;

    engine::Ref<engine::Object> spawner;
    engine::Template bullet;
    engine::Template fire;
    /// Physics steps until the next shot.
    float currentKD = 0;
    /// The twin gun's right barrel is next.
    bool zaklinivatel = true;
};
