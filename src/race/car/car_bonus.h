#pragma once

#include "engine/engine.h"

/// Collects the pick-ups that the car drives over.
class CarBonus : public engine::Behaviour {
public:
    static constexpr int cartridges = 150;
    static constexpr int repair = 25;
    /// With the truck's repair kit.
    static constexpr int betterRepair = 30;

    CarBonus(engine::Clip ammunitionSound, engine::Clip repairSound)
        : soundPatroni(ammunitionSound), soundHP(repairSound) {}

private:
    void onStart() override;
    void onTrigger(engine::Object& other) override;

    void collect(engine::Object& pickUp, engine::Clip sound) const;

    engine::Clip soundPatroni;
    engine::Clip soundHP;
    engine::Ref<engine::Object> Cam;
};

/// Wins the level on which the truck is to be repaired, once it is whole. Call it after any repair.
void winIfTruckFixed();
