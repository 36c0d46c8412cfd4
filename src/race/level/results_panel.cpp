/*
 * Works out a level's gains by subtracting a snapshot of experience, money and scrap metal from
 * the profile's present values. The snapshot and the tallies are shared in the namespace, so they
 * outlive one stage's panel. `onStart` must run before a tally means anything, which is why
 * enabling checks for it.
 */
#include "race/level/results_panel.h"

#include "profile/cars/cars.h"
#include "profile/levels/level_info.h"
#include "profile/levels/results.h"
#include "profile/saving.h"

namespace Results {
namespace {

void tally() {
    levelExp = profile::minus(profile::chosenCarExperience(), startExp);
    levelMoney = profile::minus(MainMenu::money, startMoney);
    levelScrapmetal = profile::minus(MainMenu::ScrapMetal, startScrapmetal);
}

bool bossPays(profile::Resource resource) {
    return BossResourcesType == profile::nameOf(resource);
}

} // namespace

void Panel::onStart() {
    // Later stages keep the first stage's snapshot, so the tally spans the whole level.
    if (LevelInfo::scenenum == 1) {
        startExp = profile::chosenCarExperience();
        startMoney = MainMenu::money;
        startScrapmetal = MainMenu::ScrapMetal;
    }
    object().hide();
}

void Panel::onEnable() {
    if (!started())
        return;
    // The panel has slept through the level, so its tallies are still the last level's.
    tally();
    if (LevelInfo::LevelStatus != status::Won)
        return;
    const std::string& boss = LevelInfo::Boss;
    // The two event bosses count as no boss here: such a win shows the common reward, and only if
    // scrap metal was gained.
    if (!boss.empty() && boss != bossId::Event1 && boss != bossId::Event2) {
        art.BossReward->show();
        art.iconSteelSheets->setActive(bossPays(profile::Resource::SteelSheets));
        art.iconArmoredPlates->setActive(bossPays(profile::Resource::ArmoredPlates));
        art.iconCompositeArmor->setActive(bossPays(profile::Resource::CompositeArmor));
    } else if (levelScrapmetal > 0) {
        art.CommonReward->show();
    }
}

void Panel::onFrame() {
    tally();
}

} // namespace Results
