#pragma once

#include "build_settings.h"
#include "engine/core/component.h"
#include "engine/core/shared.h"
#include "engine/device/advert.h"

#include <optional>
#include <string>

/// `AdMob::reward`: what an advert is being shown for.
namespace rewardContext {
constexpr const char* GarageBatteries = "mainMenuBattery";
constexpr const char* LostLevel = "1";
constexpr const char* WonLevel = "2";
} // namespace rewardContext

/// Owns the game's one rewarded advert, and pays for it. The first one made lives through every scene.
class AdMob : public engine::Behaviour {
public:
    static constexpr const char* adUnitId = build::advertUnit;
    static constexpr const char* tag = "Admob";
    /// What the adverts of the two end screens pay on top of their own prize.
    static constexpr int lostLevelBatteries = 6, wonLevelBatteries = 4;

    /// The one that lives; null before the garage has been loaded.
    static AdMob* find();

    void CreateAndLoadRewardedAd();
    bool isLoaded() const { return rewardedAd && rewardedAd->isLoaded(); }
    /// Shows the advert for a `rewardContext`, if it is loaded.
    void show(std::string context);

private:
    void onWake() override;
    void HandleUserEarnedReward();
    void HandleRewardedAdClosed();

    static inline bool& created = engine::shared(false);

    std::string reward = rewardContext::GarageBatteries;
    std::optional<engine::RewardedAdvert> rewardedAd;
};
