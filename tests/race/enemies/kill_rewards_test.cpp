/*
 * Checks what an enemy's death writes to the save and to the level's state. Every test seeds a
 * save, sends a vehicle onto the road, sets its HP to zero through kill and then reads the outcome
 * from prefs or from the statics of LevelInfo and Results. A boss also ends the stage, unless the
 * player has already lost by then.
 */
#include "enemy_race.h"
#include "profile/daily_tasks.h"
#include "profile/levels/level_info.h"
#include "profile/levels/results.h"
#include "profile/main_menu.h"
#include "race/car/car.h"

using namespace engine;
using enum EnemyKind;

namespace {

// The prize is overwritten after the vehicle has spawned and before it dies, so the caller decides
// what the kill is worth.
void killWorth(EnemyRace& race, int value) {
    EnemyDamage& enemy = race.send(ОбычныйЗеленый);
    enemy.money = value;
    race.kill(enemy);
}

} // namespace

TEST(KillRewards, AKillPaysIntoTheSaveAtOnce) {
    struct Case {
        int car;
        const char* expKey;
        bool boosters;
        int money, experience;
    };
    // A kill worth 9 pays 9 + 1 = 10 in money and 9 in experience. With the boosters both double,
    // to 20 and 18. Car 13 gets 30 in money, three times 10, while its experience stays at 18.
    for (const Case& c : {Case{1, "ivexp", false, 10, 9}, {5, "krazexp", true, 20, 18}, {13, "colexp", true, 30, 18}}) {
        SCOPED_TRACE(c.expKey);
        EnemyRace race({{"money", 0}, {"car", c.car}, {"colbuy", 1}, {"ColSafe", 2}});
        MainMenu::bon1 = MainMenu::bon2 = c.boosters;
        DailyTasks::DailyStatus = dailyStatus::Task;
        killWorth(race, 9);
        EXPECT_EQ(prefs::readInt("money"), c.money);
        EXPECT_EQ(prefs::readInt(c.expKey), c.experience);
        EXPECT_EQ(prefs::readInt("progressEnemyCars"), 1);
        EXPECT_EQ(prefs::readFloat("DailyTaskProgress"), 1);
    }
}

TEST(KillRewards, ABigWreckAlwaysLeavesScrapAndZizeGathersDouble) {
    for (const auto& [car, scrap] : {std::pair{1, 1}, {5, 2}}) {
        EnemyRace race({{"car", car}, {"ScrapMetal", 0}});
        EnemyDamage& enemy = race.send(Грузовик);
        enemy.HPMAX = 499;
        race.kill(enemy);
        EXPECT_EQ(prefs::readInt("ScrapMetal"), scrap);
    }
}

TEST(KillRewards, ABossWinsTheStageAndPaysItsPrize) {
    struct Case {
        int level;
        EnemyKind boss;
        const char* record;
        int tankKills;
    };
    // The record starts at 2, so that a count going up to 3 differs from a plain write of 1.
    for (const Case& c : {Case{3, BossTanker, "Boss3Record", 0}, {6, БоссТанк2, "Boss6Record", 1}}) {
        SCOPED_TRACE(c.record);
        EnemyRace race({{"battery", 0}, {c.record, 2}}, {.set = 9, .level = c.level});
        race.kill(race.send(c.boss));
        EXPECT_EQ(LevelInfo::LevelStatus, status::Won);
        EXPECT_EQ(LevelInfo::scenenum, 2);
        EXPECT_GT(Results::BossBattery, 0);
        EXPECT_EQ(prefs::readInt("battery"), Results::BossBattery);
        EXPECT_EQ(prefs::readInt(Results::BossResourcesType), Results::BossResourcesNum);
        EXPECT_EQ(prefs::readInt(c.record), 3);
        EXPECT_EQ(prefs::readInt("tankKills"), c.tankKills);
    }
}

TEST(KillRewards, ABossThatDiesAfterThePlayerPaysOnlyForTheKill) {
    for (const char* lost : {status::Lost, status::LostRestart, status::LostMenu}) {
        SCOPED_TRACE(lost);
        EnemyRace race({{"money", 0}, {"battery", 0}}, {.set = 9, .level = 5});
        EnemyDamage& boss = race.send(БоссТанк1);
        // Read before the kill, while the boss is certainly still there.
        const int value = boss.money;
        LevelInfo::LevelStatus = lost;
        race.kill(boss);
        EXPECT_EQ(LevelInfo::LevelStatus, lost);
        EXPECT_EQ(prefs::readInt("money"), value + 1);
        for (const char* key : {"battery", "Boss5Record", "tankKills"})
            EXPECT_EQ(prefs::readInt(key), 0) << key;
    }
}

TEST(KillRewards, VrellIsWonBySixtyInKillMoney) {
    EnemyRace race({{"car", 4}}, {.set = 3, .level = 12});
    // The first kill pays 58 + 1 = 59, one short of sixty. The second is worth nothing by itself,
    // but its extra 1 reaches 60 and wins.
    killWorth(race, 58);
    EXPECT_EQ(LevelInfo::LevelStatus, status::Playing);
    killWorth(race, 0);
    EXPECT_EQ(LevelInfo::LevelStatus, status::Won);
    EXPECT_EQ(LevelInfo::scenenum, 3);
}
