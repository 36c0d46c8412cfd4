#pragma once

#include "engine/physics/body.h"
#include "race/hazards/charge.h"

/// A gas cylinder on a fuse, which hurts everything near it, the player too. An enemy's has "JY" in its name.
class Ballon : public engine::Behaviour {
public:
    Ballon(engine::Body& own, Charge blast) : body(own), charge(std::move(blast)) {}

    /// Seconds to the blast.
    float timer = 2.5f;
    /// How far the blast reaches enemies.
    float maxdist = 7;

    void EXPLOSION();

private:
    void onStart() override;
    void onFrame() override;
    void onCollision(const engine::Collision& collision) override;
    bool hostile() const { return object().nameHas("JY"); }
    void blastEnemy(engine::Object& vehicle) const;
    void blastPlayer() const;

    engine::Ref<engine::Body> body;
    Charge charge;
};
