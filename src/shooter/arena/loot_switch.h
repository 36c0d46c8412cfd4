/*
 * Picks one object at the start and shows it; the others are left as they are, so all should begin
 * hidden.
 */
#pragma once

#include "engine/core/object.h"
#include "engine/core/random.h"

#include <vector>

/// Switches on one object of a list, chosen at random.
class LootSwitch : public engine::Behaviour {
public:
    explicit LootSwitch(std::vector<engine::Ref<engine::Object>> choices) : Loots(std::move(choices)) {}

private:
    void onStart() override {
        if (Loots.empty())
            return;
        // Relies on integer leaving out its upper bound, since r is used as an index unchecked.
        const int r = engine::random::integer(0, static_cast<int>(Loots.size()));
        Loots[r]->show();
    }

    std::vector<engine::Ref<engine::Object>> Loots;
};
