#pragma once

#include "engine/engine.h"

/// The goal bar of the two levels that have no finish: the kill quota, and the truck's repair.
class ScoreBar : public engine::Behaviour {
public:
    /// The quota, in kill money. It is also the full bar's length.
    static constexpr int goal = 60;
    /// What is left of the quota.
    static inline int& bonuslevVrell = engine::shared(goal);

    ScoreBar(engine::Object& bar, engine::Object& background) : sprite(bar), fon(background) {}

    static bool levelHasGoal();

private:
    void onStart() override;
    void onFrame() override;

    engine::Ref<engine::Object> sprite;
    engine::Ref<engine::Object> fon;
};
