#pragma once

#include "shooter/weapons/explosion.h"

/// Goes off under an enemy, and under the hero too unless it has "Safe" in its name.
class ShooterMine : public engine::Behaviour {
public:
    struct Setup {
        ::Explosion::Charge charge;
        engine::Template Explosion;
    };

    explicit ShooterMine(Setup setup) : setup_(std::move(setup)) {}

    void EXPLOSION() { Explosion::detonate(object(), setup_.Explosion, setup_.charge); }

private:
    void onTrigger(engine::Object& other) override;

    Setup setup_;
};
