#pragma once

#include "engine/core/object.h"

/// Fires the displayed car's gun, in a pattern that shows what kind of gun it is.
class MenuShoot : public engine::Behaviour {
public:
    /// Shots are spawned turned to about 90 degrees, so they must fly along their own +x. The flame is not turned.
    /// The twin guns move `muzzle` between (-0.8, 2.4) and (0.8, 2.4) in its parent.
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
