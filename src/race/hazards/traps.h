#pragma once

#include "engine/physics/body.h"
#include "race/hazards/charge.h"

/// Something that the player's car throws: it sets off at the road's speed, plus a push along its own y axis.
class Trap : public engine::Behaviour {
public:
    struct Launch {
        engine::Ref<engine::Body> body;
        float launchingMin;
        float launchingMax;
    };

protected:
    explicit Trap(Launch how) : launch(how) {}

private:
    void onStart() override;

    Launch launch;
};

/// A caltrop. It does little harm, but sends a car spinning.
class Spike : public Trap {
public:
    Spike(Launch how, engine::Clip puncture) : Trap(how), dzink(puncture) {}

private:
    void onTrigger(engine::Object& other) override;

    engine::Clip dzink;
};

/// A mine. The smaller the enemy, the more it loses.
class Mine : public Trap {
public:
    Mine(Launch how, Charge blast) : Trap(how), charge(std::move(blast)) {}

private:
    void onTrigger(engine::Object& other) override;

    Charge charge;
};
