#include "garage/zones.h"
#include "profile/cars/cars.h"
#include "profile/daily_tasks.h"
#include "profile/levels/level_info.h"
#include "profile/main_menu.h"
#include "support/journeys.h"

#include <climits>
#include <gmock/gmock.h>

using namespace engine;
using namespace garage_zones;
using prefs::readInt;

TEST(GarageStart, AFreshInstallHasItsDefaultsAndWritesOnlyItsFirstKeys) {
    Session game({}, {.language = "ru"});
    EXPECT_EQ(MainMenu::money, 100);
    EXPECT_EQ(MainMenu::battery, 10);
    EXPECT_EQ(MainMenu::bonus, (std::array{0, 5, 5, 0, 0, 0, 0}));
    EXPECT_EQ(MainMenu::petrol, 300);
    EXPECT_EQ(CarSelect::carnumber, 1);
    EXPECT_EQ(MainMenu::sound, 1);
    EXPECT_EQ(LevelInfo::LevelName, "First car");
    EXPECT_EQ(LevelInfo::stars, 0);
    EXPECT_EQ(DailyTasks::DailyStatus, "");
    EXPECT_TRUE(game.shows("Играть"));

    // What each absent key stands for.
    std::vector<std::tuple<std::string, double, double>> defaults;
    const auto expect = [&](std::string key, double held, double expected) {
        defaults.emplace_back(std::move(key), held, expected);
    };
    expect("mus", MainMenu::mus, 1);
    expect("buttons", MainMenu::buttons, 1);
    expect("crashscreen", MainMenu::crashscreen, 1);
    expect("bon4mode", MainMenu::bon4mode, 1);
    expect("bon5mode", MainMenu::bon5mode, 50);
    expect("bon6mode", MainMenu::bon6mode, 1);
    for (const int set : {1, 2, 3, 4, 5, 9})
        expect("Set" + std::to_string(set) + "progress", LevelInfo::SetProgress[set], 1);
    // Paint 1 of every car is for sale and the others locked; no part is bought.
    for (const CarRecord& car : MainMenu::cars)
        for (int paint = 1; paint <= 7; ++paint)
            expect(car.paintKey(paint), car.Paint[paint], paint == 1 ? 0 : -1);
    for (std::size_t part = 0; part < partTable.size(); ++part)
        expect(partTable[part].key, MainMenu::parts[part], -1);
    EXPECT_EQ(defaults.size(), 6 + 6 + 70 + 33);
    for (const auto& [key, held, expected] : defaults)
        EXPECT_EQ(held, expected) << key;

    std::vector<std::string> keys;
    for (const auto& [key, value] : game->runtime().saved())
        if (!key.ends_with("Slot") && key != "Lastgun")
            keys.push_back(key);
    EXPECT_THAT(keys, testing::UnorderedElementsAre("batteryIncome", "batteryConsumption", "tankKills", "LastDay",
                                                    "DailyStatus", "petrol", "LastTimeDay", "LastTimeHours",
                                                    "LastTimeMinutes", "LatestFuelMinute", "LatestLoginDay", "levelSet",
                                                    "level", "LockedSet"));
}

TEST(GarageStart, TheDailyTaskLastsUntilTheDayChanges) {
    Session game({{"LastDay", 69}, {"DailyStatus", "задание"}, {"DailyTaskProgress", 40.0}});
    EXPECT_EQ(DailyTasks::DailyStatus, "задание");
    EXPECT_EQ(DailyTasks::DailyTaskProgress, 40);
    game.relaunch("2026-03-11T00:01");
    EXPECT_EQ(prefs::readText("DailyStatus"), "вход");
    EXPECT_EQ(prefs::readFloat("DailyTaskProgress"), 0);
    EXPECT_EQ(readInt("LastDay"), 70);
}

TEST(GarageStart, AStoredLevelThatDoesNotExistFallsBackToTheFirst) {
    for (const auto& [set, level] : {std::pair{6, 1}, {1, 9}, {12, 12}, {INT_MIN, INT_MAX}}) {
        const Session game({{"levelSet", set}, {"level", level}, {"LockedSet", 1}});
        EXPECT_EQ(LevelInfo::LevelName, "First car");
        EXPECT_EQ(readInt("levelSet"), 1);
        EXPECT_EQ(readInt("level"), 1);
        EXPECT_FALSE(MainMenu::LockedSet);
        EXPECT_EQ(readInt("LockedSet"), 0) << "or the first set would be locked at the next launch";
    }
}

TEST(GarageStart, WildStoredNumbersLeaveEveryScreenUsable) {
    for (int wild : {INT_MIN, INT_MAX}) {
        SavedValues save;
        for (const char* key : {"car", "Set1progress", "Set2progress", "Set9progress", "Set1Record", "Set2Record",
                                "Boss1Record", "ivexp", "hotexp", "ivEnhance", "petrol", "LastTimeDay", "LastTimeHours",
                                "LastTimeMinutes", "LastAirDay", "LastAirHours", "progressBoxes", "money"})
            save[key] = wild;
        Session game(save);
        openScreen(game, menuScreen::LevelSets);
        for (int tile : {1, 8, 9, 0}) {
            game->tap(setTile(tile));
            EXPECT_THAT(LevelInfo::level, testing::AllOf(testing::Ge(1), testing::Le(LevelInfo::LevelNum)));
        }
        EXPECT_THAT(MainMenu::petrol, testing::AnyOf(0, 300));
    }
}

TEST(GarageStart, StandingStillSavesOnceAMinute) {
    Session game(withFuel(100), {.fps = 10});
    game->wait(1);
    const int before = game->runtime().saveCount();
    game->wait(120);
    EXPECT_EQ(game->runtime().saveCount() - before, 2);
    EXPECT_EQ(readInt("petrol"), 102);
}
