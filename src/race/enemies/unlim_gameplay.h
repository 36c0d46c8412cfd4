#pragma once

#include "engine/core/object.h"

#include <algorithm>
#include <array>

/// Steps the endless challenge through its six groups of dangers as time passes.
class UnlimGameplay : public engine::Behaviour {
public:
    /// Five modes, and then the tank's. Only the first is active at the start.
    using Groups = std::array<engine::Ref<engine::Object>, 6>;

    explicit UnlimGameplay(const Groups& groups) : modeTank(groups.back()) {
        std::copy_n(groups.begin(), mode.size(), mode.begin());
    }

    /// Seconds since the start screen was left.
    float Timer = 0;
    /// The running group, from 1.
    int Modnum = 1;

private:
    void onFrame() override;

    std::array<engine::Ref<engine::Object>, 5> mode;
    engine::Ref<engine::Object> modeTank;
};
