#pragma once

#include "engine/physics/body.h"
#include "race/hazards/charge.h"

/// A fuel drum that can be shot before the car runs into it. Words in a projectile's name decide what it loses.
class Barrel : public engine::Behaviour {
public:
    Barrel(engine::Body& body, float hitPoints, Charge blast) : Hp(hitPoints), trash(body), charge(std::move(blast)) {}

    float Hp;
    /// It stands where it is put, instead of rolling on up the road.
    bool statick = false;

private:
    void onStart() override;
    void onTrigger(engine::Object& other) override;

    engine::Ref<engine::Body> trash;
    Charge charge;
};
