#pragma once

#include "playtest/autoplay/autoplay.h"
#include "playtest/autoplay/race_plan.h"
#include "race/car/car_controls.h"

namespace playtest {

/// Drives a race: dodges, lines up targets, collects pick-ups and uses the abilities.
class RacePlayer : public Autoplayer {
public:
    void play(Driver& driver) override;

private:
    void useAbilities(engine::Controls& hands, const CarControls& pads) const;

    Handling car_;
    std::vector<Sighting> road_;
    Manoeuvre manoeuvre_;
    std::minstd_rand dice_;
    double nextLook_ = 0;
};

} // namespace playtest
