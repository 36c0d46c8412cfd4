#pragma once

#include "shooter/weapons/explosion.h"

/// Goes off under an enemy, and under the hero too unless it has "Safe" in its name.
class ShooterMine : public engine::Behaviour {
public:
    ShooterMine(Explosion::Charge charge, engine::Template blast) : charge_(charge), blast_(std::move(blast)) {}

    void EXPLOSION() { Explosion::detonate(object(), blast_, charge_); }

private:
    void onTrigger(engine::Object& other) override;

    Explosion::Charge charge_;
    engine::Template blast_;
};
