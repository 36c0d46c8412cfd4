/*
 * Launches the garage on different saves and checks what start-up loads into the static fields and
 * what it writes back. A shared table pairs stored keys with their fields, so one test can check
 * the defaults on an empty save and another can check that the fields follow the keys. The
 * remaining cases cover the change of day, levels that do not exist, extreme numbers and how often
 * the game saves while idle.
 */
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

namespace {

/// A key that the garage start-up loads into a field, what its absence stands for, and another value it may hold.
struct DefaultKey {
    std::string name;
    // A function rather than a value, so that the table can be built before a session starts and
    // the field read after it has loaded.
    std::function<double()> held;
    // The value expected in the field when the save lacks the key.
    int absent;
    // This has to differ from the default, or a field that ignored its key would go unnoticed.
    SavedValue other;
};

std::vector<DefaultKey> keysWithDefaults() {
    // The paint keys are read from MainMenu::cars, in one test before any session exists, so they
    // must not depend on start-up. The functions capture their indices by value because they
    // outlive the loops.
    std::vector<DefaultKey> keys{
        {"mus", [] { return MainMenu::mus; }, 1, 0.5},
        {"buttons", [] { return MainMenu::buttons; }, 1, 0},
        {"crashscreen", [] { return MainMenu::crashscreen; }, 1, 0},
        {"bon4mode", [] { return MainMenu::bon4mode; }, 1, 0},
        {"bon5mode", [] { return MainMenu::bon5mode; }, 50, 30},
        {"bon6mode", [] { return MainMenu::bon6mode; }, 1, 0},
    };
    for (const int set : {1, 2, 3, 4, 5, 9})
        keys.push_back({"Set" + std::to_string(set) + "progress", [set] { return LevelInfo::SetProgress[set]; }, 1, 2});
    // Paint 1 of every car is for sale and the others locked; no part is bought.
    for (std::size_t car = 0; car < MainMenu::cars.size(); ++car)
        for (int paint = 1; paint <= lastPaint; ++paint)
            keys.push_back({MainMenu::cars[car].paintKey(paint), [=] { return MainMenu::cars[car].Paint[paint]; },
                            paint == 1 ? paintState::Buyable : paintState::Locked,
                            paint == 1 ? paintState::Owned : paintState::Buyable});
    for (std::size_t part = 0; part < partTable.size(); ++part)
        keys.push_back(
            {partTable[part].key, [part] { return MainMenu::parts[part]; }, partState::NotOwned, partState::Removed});
    return keys;
}

} // namespace

TEST(GarageStart, AFreshInstallHasItsDefaultsAndWritesOnlyItsFirstKeys) {
    // The save is empty, so the Russian text checked below follows from the language of the
    // device.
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

    for (const DefaultKey& key : keysWithDefaults())
        EXPECT_EQ(key.held(), key.absent) << key.name;

    std::vector<std::string> keys;
    // The weapon slot keys and "Lastgun" are left out, and the rest must match the list exactly.
    // Money and battery, for example, hold their defaults in memory without being written, so a
    // new key written at start-up fails here.
    for (const auto& [key, value] : game->runtime().saved())
        if (!key.ends_with("Slot") && key != "Lastgun")
            keys.push_back(key);
    EXPECT_THAT(keys, testing::UnorderedElementsAre("batteryIncome", "batteryConsumption", "tankKills", "LastDay",
                                                    "DailyStatus", "petrol", "LastTimeDay", "LastTimeHours",
                                                    "LastTimeMinutes", "LatestFuelMinute", "LatestLoginDay", "levelSet",
                                                    "level", "LockedSet"));
}

TEST(GarageStart, EachDefaultIsThatOfTheKeyItsFieldIsLoadedFrom) {
    SavedValues save;
    // Every key in the table gets its other value at once, and each field has to follow. Together
    // with the test above, this shows that a default applies only when its key is absent.
    for (const DefaultKey& key : keysWithDefaults())
        save[key.name] = key.other;
    const Session game(save);
    for (const DefaultKey& key : keysWithDefaults()) {
        // The table mixes whole numbers and fractions, and std::get throws on the wrong
        // alternative, so the kind is asked first. A text value in the table would throw here.
        const double other =
            std::holds_alternative<double>(key.other) ? std::get<double>(key.other) : std::get<std::int64_t>(key.other);
        EXPECT_EQ(key.held(), other) << key.name;
    }
}

TEST(GarageStart, TheDailyTaskLastsUntilTheDayChanges) {
    // 69 is the tenth of March counted from the start of the year, 31 + 28 + 10, so the first
    // launch falls on the stored day and keeps the task.
    Session game({{"LastDay", 69}, {"DailyStatus", "задание"}, {"DailyTaskProgress", 40.0}});
    EXPECT_EQ(DailyTasks::DailyStatus, "задание");
    EXPECT_EQ(DailyTasks::DailyTaskProgress, 40);
    // One minute past midnight is enough: the day number decides, not the hours gone by.
    game.relaunch("2026-03-11T00:01");
    EXPECT_EQ(prefs::readText("DailyStatus"), "вход");
    EXPECT_EQ(prefs::readFloat("DailyTaskProgress"), 0);
    EXPECT_EQ(readInt("LastDay"), 70);
}

TEST(GarageStart, AStoredLevelThatDoesNotExistFallsBackToTheFirst) {
    // The cases are a set that is missing, a level beyond the end of set 1, both at once, and the
    // extremes of int. All of them must land on set 1, level 1.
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
    // Both extremes are tried because arithmetic on them overflows easily, for instance when
    // stored times are subtracted or experience is added up.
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
            // Whichever tile is tapped, the chosen level has to stay within the set, from 1 to
            // LevelNum.
            EXPECT_THAT(LevelInfo::level, testing::AllOf(testing::Ge(1), testing::Le(LevelInfo::LevelNum)));
        }
        // Fuel has to come out at one end of its range, whatever the stored amount and times.
        EXPECT_THAT(MainMenu::petrol, testing::AnyOf(0, 300));
    }
}

TEST(GarageStart, StandingStillSavesOnceAMinute) {
    Session game(withFuel(100), {.fps = 10});
    // Lets the saves made at start-up pass, so that only those made while idle are counted.
    game->wait(1);
    const int before = game->runtime().saveCount();
    game->wait(120);
    // At 10 frames a second the wait is 1200 frames long, so a save in each frame would show at
    // once. Two minutes bring two saves and two units of fuel.
    EXPECT_EQ(game->runtime().saveCount() - before, 2);
    EXPECT_EQ(readInt("petrol"), 102);
}
