/*
 * Runs one rewarded advert in a cycle: `show` notes what it is for, the earned handler pays by
 * that note, and the closed handler loads the next advert. Payments go through the `profile`
 * functions, which the three pay functions combine with the state of their own screen.
 */
#include "profile/ad_mob.h"

#include "engine/core/scene.h"
#include "engine/save/prefs.h"
#include "profile/cars/cars.h"
#include "profile/daily_tasks.h"
#include "profile/first_copy.h"
#include "profile/levels/results.h"
#include "profile/saving.h"
#include "profile/screen_state.h"

using namespace engine;

namespace {

void payGarageBatteries() {
    profile::addBatteries(MainMenu::adbattery);
    if (MainMenu::adbattery == MainMenu::adbatteryDaily)
        DailyTasks::setStatus(dailyStatus::Done);
    Storage::SlotOld = -1;
}

void payLevelBatteries(int batteries) {
    profile::addBatteries(batteries);
    profile::raiseStored("batteryIncome", batteries);
    UI::DisableAdButtons = true;
}

void payLostLevel() {
    using namespace MainMenu;
    // Half of `curPetrol` comes back, rounded down, so 13 returns 6; the total stops at
    // `MAXpetrol`.
    profile::store(petrol, "petrol", std::min(profile::plus(petrol, curPetrol / 2), MAXpetrol));
    payLevelBatteries(AdMob::lostLevelBatteries);
}

void payWonLevel() {
    profile::addMoney(Results::levelMoney);
    profile::addExperience(Results::levelExp);
    for (const CarRecord& car : MainMenu::cars)
        prefs::writeInt(car.facts->expKey, car.exp);
    payLevelBatteries(AdMob::wonLevelBatteries);
}

} // namespace

AdMob* AdMob::find() {
    Object* holder = findTagged(tag);
    return holder ? holder->find<AdMob>() : nullptr;
}

void AdMob::onWake() {
    keepFirstCopy(object(), created);
}

void AdMob::CreateAndLoadRewardedAd() {
    // The service calls from its own thread, where no game state may be touched.
    const auto onMainLoop = [self = Ref<AdMob>(*this)](void (AdMob::*handler)()) {
        return [=] { postToMainLoop([=] { (*self.*handler)(); }); };
    };
    // Replaces the previous advert. The callbacks are attached before `load`, so no event can come
    // before them.
    rewardedAd.emplace(adUnitId);
    rewardedAd->onEarned(onMainLoop(&AdMob::HandleUserEarnedReward));
    rewardedAd->onClosed(onMainLoop(&AdMob::HandleRewardedAdClosed));
    rewardedAd->load(AdvertRequest{});
}

void AdMob::show(std::string context) {
    // Kept in a member because the earned callback carries no context of its own.
    reward = std::move(context);
    if (rewardedAd)
        rewardedAd->show();
}

void AdMob::HandleUserEarnedReward() {
    if (reward == rewardContext::GarageBatteries)
        payGarageBatteries();
    else if (reward == rewardContext::LostLevel)
        payLostLevel();
    else if (reward == rewardContext::WonLevel)
        payWonLevel();
    // Counts each reward, even if `reward` matched none of the cases.
    profile::raise(MainMenu::LevelAddcount, "LevelAddcount");
}

void AdMob::HandleRewardedAdClosed() {
    CreateAndLoadRewardedAd();
}
