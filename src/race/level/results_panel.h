#pragma once

#include "engine/core/object.h"

namespace Results {

/// It all starts hidden.
struct RewardArt {
    engine::Ref<engine::Object> BossReward, CommonReward;
    /// Inside the boss reward.
    engine::Ref<engine::Object> iconSteelSheets, iconArmoredPlates, iconCompositeArmor;
};

/// Measures what a level gains, as the profile now less a snapshot from the start of its first stage.
/// It is shown twice: for a moment when a stage begins, and on the end screen.
class Panel : public engine::Behaviour {
public:
    explicit Panel(const RewardArt& rewards) : art(rewards) {}

private:
    void onStart() override;
    void onEnable() override;
    void onFrame() override;

    RewardArt art;
};

} // namespace Results
