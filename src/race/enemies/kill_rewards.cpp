/*
 * Turns kills, boss wins and challenge distance into money, experience, materials and progress
 * counts. Callers pass plain amounts, and the two pay helpers apply the boosters, so nothing
 * should be multiplied beforehand. When an enemy dies, payForKill comes first, then winBossFight
 * for a boss, then the quota.
 */
#include "race/enemies/kill_rewards.h"

#include "engine/core/random.h"
#include "profile/cars/cars.h"
#include "profile/daily_tasks.h"
#include "profile/levels/level_info.h"
#include "profile/levels/results.h"
#include "profile/saving.h"
#include "race/hud/score_bar.h"

using namespace engine;

namespace {

/// An enemy with this many hit points is sure to leave scrap.
constexpr int certainScrap = 500;

// Keeps a kill of value 0 worth something. The quota uses the same figure, without boosters.
int killMoney(int value) {
    return value + 1;
}

/// The money booster and the collector's safe each pay it once more.
void payMoney(int amount) {
    // The extras are added, not multiplied together: with both, an amount of 10 pays 30.
    profile::addMoney(amount * (1 + MainMenu::bon1 + profile::installed(Part::ColSafe)));
}

void payExperience(int amount) {
    profile::addExperience(MainMenu::bon2 ? 2 * amount : amount);
}

} // namespace

void payForKill(int value, float hitPoints) {
    payMoney(killMoney(value));
    profile::raise(LevelInfo::progressEnemyCars, "progressEnemyCars");
    DailyTasks::countKill();
    payExperience(value);
    // The chance grows with size: 250 hit points beat the roll about half the time, 500 or more
    // always.
    if (hitPoints >= static_cast<float>(random::integer(0, certainScrap)))
        profile::addResource(profile::Resource::ScrapMetal, CarSelect::carnumber == carNumber::Zize ? 2 : 1);
}

void winBossFight(bool tank) {
    // A stage that is already over stops here, so the boss is not paid for again.
    if (!LevelInfo::winStage())
        return;
    if (tank)
        profile::raiseStored("tankKills");
    profile::addBatteries(Results::BossBattery);
    // Scrap comes from wrecks alone: a boss pays in armour.
    if (Results::BossResourcesType != profile::nameOf(profile::Resource::ScrapMetal))
        profile::addResource(Results::BossResourcesType, Results::BossResourcesNum);
    if (const std::string record = LevelInfo::bossRecordKey(LevelInfo::Boss); !record.empty())
        profile::raiseStored(record);
}

void countTowardsQuota(int value) {
    if (LevelInfo::LevelName != levelName::Vrell || !LevelInfo::playing())
        return;
    // With 20 left, a kill of value 9 takes off 10, and a second one wins.
    ScoreBar::bonuslevVrell -= killMoney(value);
    if (ScoreBar::bonuslevVrell <= 0)
        LevelInfo::winStage();
}

void payForChallenge(int distance) {
    // Equalling the record stores nothing, but the distance is paid either way.
    if (distance > LevelInfo::Survival1Record)
        profile::store(LevelInfo::Survival1Record, "Survival1Record", distance);
    payMoney(distance);
    payExperience(distance);
}
