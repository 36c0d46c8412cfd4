// Saves that the game would never write. Their values are used as they are, and must still do no harm.

#include "garage/cars/car_list.h"
#include "garage/control/grid.h"
#include "garage/levels/level_start.h"
#include "garage/zones.h"
#include "knocks.h"
#include "playtest/autoplay/autoplay.h"
#include "profile/cars/cars.h"
#include "profile/fuel.h"
#include "profile/levels/level_info.h"

#include <fmt/core.h>

#include <algorithm>

using namespace engine;

namespace {

/// A key with a sound value, and the car that has to be driven for it to matter.
struct SavedKey {
    std::string name;
    SavedValue value;
    int car = carNumber::Razudu;
};

void addCarKeys(std::vector<SavedKey>& keys) {
    for (const CarFacts& facts : carTable) {
        // Only the facts are filled in, which is enough to build the names of the car's keys.
        const CarRecord car{.facts = &facts};
        keys.push_back({facts.expKey, 60'000, facts.number});
        keys.push_back({car.enhanceKey(), 2, facts.number});
        keys.push_back({car.wornPaintKey(), 0, facts.number});
        for (int stat = carStat::Damage; stat <= carStat::Cooldown; ++stat)
            keys.push_back({car.statKey(stat), 10, facts.number});
        for (int paint = 1; paint <= lastPaint; ++paint)
            keys.push_back({car.paintKey(paint), paintState::Buyable, facts.number});
    }
    for (const PartFacts& part : partTable)
        keys.push_back({part.key, partState::Installed, part.car});
}

// The kind of each value counts as much as the value, for spoil() chooses its replacement by it: a
// key that holds a real number has to be given 1.0 here, not 1. OddKey takes its parameter as an
// index into this list.
std::vector<SavedKey> everyKey() {
    // clang-format off
    std::vector<SavedKey> keys{
        {"money", 500'000}, {"battery", 5'000}, {"petrol", 200}, {"mus", 1.0}, {"sound", 1.0}, {"bon5mode", 50},
        {"DailyStatus", "задание"}, {"DailyTaskProgress", 100.0}, {"LastDay", 69}, {"LastTimeDay", 69},
        {"LastAirDay", 69}, {"LastArmDay", 69}, {"Lastgun", 23}, {"Lastsupergun", -1}, {"Lastdevice", -1},
        {"LatestFuelMinute", 29'552'400}, {"LatestLoginDay", 20'522}, {"LatestAirWindow", 492'528},
        {"LatestArmWindow", 492'528}};
    // clang-format on
    const auto add = [&](int value, std::initializer_list<const char*> names) {
        for (const char* name : names)
            keys.push_back({name, value});
    };
    add(0, {"last", "LockedCar", "LockedSet", "rus", "musNum", "Lastpistol", "LastTimeMinutes"});
    add(1, {"car", "page", "colbuy", "rodbuy", "kmzbuy", "buttons", "crashscreen", "levelSet", "level", "bon4mode",
            "bon6mode", "LastpistolSlot", "LastgunSlot", "LastsupergunSlot", "LastdeviceSlot"});
    add(5, {"LastTimeHours", "LastAirHours", "LastArmHours"});
    add(100, {"ScrapMetal", "SteelSheets", "ArmoredPlates", "CompositeArmor", "batteryIncome", "batteryConsumption",
              "Survival1Record", "Shooter1Record", "Shooter2Record", "tankKills", "score", "Addcount", "LevelAddcount",
              "progressEnemyCars", "progressZombieKills", "progressDailyObjectives", "progressBoxes"});
    // Both ends are included, so 1 to 6 gives six keys. The pattern is not known at compile time,
    // which is why fmt needs it wrapped in runtime().
    const auto addFamily = [&](int value, std::string_view pattern, int first, int last) {
        for (int n = first; n <= last; ++n)
            keys.push_back({fmt::format(fmt::runtime(pattern), n), value});
    };
    addFamily(5, "bonus{}", 1, 6);
    addFamily(13, "Set{}progress", 1, 6);
    addFamily(9, "Set{}progress", 9, 9);
    addFamily(0, "Set{}Record", 1, 4);
    addFamily(10, "Boss{}Record", 1, 8);
    addFamily(0, "gun{}", 1, 22);
    addFamily(0, "gun{}", 24, 25);
    addCarKeys(keys);
    return keys;
}

enum class Oddity { Missing, WrongKind, Negative, Huge, Lowest, Infinite };

// Changes one key of the save in place. The key must be there, as at() throws otherwise.
void spoil(SavedValues& save, const std::string& key, Oddity oddity) {
    using Int = std::numeric_limits<int>;
    constexpr double infinity = std::numeric_limits<double>::infinity();
    SavedValue& value = save.at(key);
    // Real numbers stay real and all else becomes whole, texts too: DailyStatus turns into -100
    // when it is made Negative.
    const auto byKind = [&](std::int64_t whole, double real) {
        return std::holds_alternative<double>(value) ? SavedValue(real) : SavedValue(whole);
    };
    switch (oddity) {
    case Oddity::Missing:
        save.erase(key);
        break;
    case Oddity::WrongKind:
        // The text put in place of a number has braces, which fmt would take for a field if it
        // were used as a pattern, and the byte 0xff, which valid UTF-8 never contains.
        value = std::holds_alternative<std::string>(value) ? SavedValue(0.5) : SavedValue("{many}\xff");
        break;
    case Oddity::Negative:
        // As stat points this makes a divisor zero.
        value = byKind(key.ends_with("Stat5") ? -200 : -100, -1);
        break;
    case Oddity::Huge:
        value = byKind(Int::max(), 1e30);
        break;
    case Oddity::Lowest:
        value = byKind(std::numeric_limits<std::int64_t>::min(), -infinity);
        break;
    case Oddity::Infinite:
        // Whole numbers turn into a real infinity here, so they change their kind as well as their
        // size. Texts have no infinity and become very long instead.
        value = std::holds_alternative<std::string>(value) ? SavedValue(std::string(100'000, 'x')) : infinity;
    }
}

SavedValues soundSave(int car) {
    SavedValues save;
    for (const SavedKey& key : everyKey())
        save[key.name] = key.value;
    // Set after the loop, as everyKey() has a value for this key too and would overwrite the
    // chosen car.
    save["car"] = car;
    return save;
}

/// An odd save may lock anything, so the tour passes the locks by. Every way back is made by touch.
class Tour {
public:
    explicit Tour(const SavedValues& save) : game_(save, {.size = {90, 160}, .fps = 15}) {}

    // Sets the level in the game's own state instead of tapping through the menus. The assertions
    // leave only this function when they fail, so callers wrap it in ASSERT_NO_FATAL_FAILURE to
    // stop as well.
    void play(int set, int level, double seconds) {
        LevelInfo::levelSet = set;
        LevelInfo::level = level;
        game_->frames(2);
        MainMenu::curPetrol = 0;
        MainMenu::StartLevel();
        game_->frames(3);
        // Scene 0 is the garage: still being there means that the level did not start.
        ASSERT_NE(scene::number(), 0);
        // The second pass asks for the buttons afresh, and so reaches those that the first one
        // brought up.
        for (int screen = 0; screen < 2; ++screen)
            pressEverything();
        playtest::autoplay(*game_, seconds);
        look();
        ASSERT_TRUE(findsTheWayHome(game_));
    }

    void visitGarage() {
        // The car list comes last, as it changes the car.
        auto cells = grid::cells;
        // The predicate is false only for the cell that is both at cars and on the ground. That
        // one moves to the end, and the others keep their order.
        std::ranges::stable_partition(
            cells, [](const grid::Cell& cell) { return cell.poz != grid::cars || cell.lev != grid::ground; });
        for (const grid::Cell& cell : cells) {
            MainMenu::poz = cell.poz;
            MainMenu::lev = cell.lev;
            game_->frames(2);
            look();
            pressEverything();
        }
        game_->tap(garage_zones::upLeft);
        pressEverything();
        look();
        ASSERT_TRUE(findsTheWayHome(game_));
    }

private:
    void pressEverything() {
        // The buttons are listed once, before the first press. If a press changes the screen, the
        // later ones still land where the old buttons were.
        for (const Rect& button : buttonsInView()) {
            game_->controls().fingerDown(1, button.centre());
            game_->frames(1);
            game_->controls().fingerUp(1);
            game_->frames(1);
            // An advert that the press brought up has to end first, or the next press would fall
            // on it.
            game_->waitUntil([&] { return !game_->runtime().advertShowing(); });
        }
    }

    void look() {
        EXPECT_EQ(lostObject(game_), "") << scene::name();
        game_->runtime().textsInView();
        // One sample that is infinite or not a number is enough to fail, as a spoilt number
        // carried into the sound could cause. An empty mix passes.
        const std::vector<float> music = game_->runtime().mixStreams(0.01f);
        EXPECT_TRUE(std::ranges::all_of(music, [](float sample) { return std::isfinite(sample); }));
    }

    Session game_;
};

std::string nameOf(const testing::TestParamInfo<Oddity>& info) {
    // The index is the place in the list given to testing::Values below, so the names must stand
    // in the same order as the oddities there.
    return std::array{"Missing", "WrongKind", "Negative", "Huge", "Lowest", "Infinite"}.at(info.index);
}

class OddSave : public testing::TestWithParam<Oddity> {};

TEST_P(OddSave, AllKeysAtOnce) {
    // Car 0 stands for the spoilt number. It is tried last, for only a real car has its stats read.
    std::vector<int> cars(car_list::rows.begin(), car_list::rows.begin() + shortOrLong(1, car_list::rows.size()));
    cars.push_back(0);
    for (const int car : cars) {
        SCOPED_TRACE(fmt::format("car {}", car));
        SavedValues save = soundSave(car);
        // With a real car, the keys car and last keep their sound values, so that this car is the
        // one driven. In the round of car 0 every key is spoilt, these two included.
        for (const SavedKey& key : everyKey())
            if (car == 0 || (key.name != "car" && key.name != "last"))
                spoil(save, key.name, GetParam());
        Tour tour(save);
        const int seconds = shortOrLong(4, 40);
        ASSERT_NO_FATAL_FAILURE(tour.play(setNumber::Challenge, 1, seconds));
        ASSERT_NO_FATAL_FAILURE(tour.play(setNumber::Locations, 1, seconds));
        // Gives 0 in the short form, so these two trips belong to the long one alone.
        if (shortOrLong(0, 1)) {
            ASSERT_NO_FATAL_FAILURE(tour.play(setNumber::Bosses, 5, seconds));
            ASSERT_NO_FATAL_FAILURE(tour.play(1, 2, seconds));
        }
        ASSERT_NO_FATAL_FAILURE(tour.visitGarage());
    }
}

INSTANTIATE_TEST_SUITE_P(Knocks, OddSave,
                         testing::Values(Oddity::Missing, Oddity::WrongKind, Oddity::Negative, Oddity::Huge,
                                         Oddity::Lowest, Oddity::Infinite),
                         nameOf);

class OddKey : public testing::TestWithParam<int> {};

TEST_P(OddKey, Alone) {
    // The count below is that of the save, in which a name listed twice would stand only once. It
    // has to be changed whenever everyKey() gains or loses a key.
    const std::vector<SavedKey> keys = everyKey();
    // Every key that the game writes, the last four being the latest times that the clock has shown.
    ASSERT_EQ(soundSave(1).size(), 293u);
    const SavedKey& key = keys.at(GetParam());
    // Lowest and Infinite are left to AllKeysAtOnce, which spoils the keys together.
    for (const Oddity oddity : {Oddity::Missing, Oddity::WrongKind, Oddity::Negative, Oddity::Huge}) {
        SCOPED_TRACE(fmt::format("{}, oddity {}", key.name, static_cast<int>(oddity)));
        SavedValues save = soundSave(key.car);
        spoil(save, key.name, oddity);
        Tour tour(save);
        ASSERT_NO_FATAL_FAILURE(tour.play(1, 2, 3));
        ASSERT_NO_FATAL_FAILURE(tour.play(1, 1, 2));
        ASSERT_NO_FATAL_FAILURE(tour.visitGarage());
    }
}

// With 293 keys, the step of 100 in the short form tries just the indexes 0, 100 and 200. The long
// form tries each key, at four oddities apiece.
INSTANTIATE_TEST_SUITE_P(Knocks, OddKey, testing::Range(0, static_cast<int>(everyKey().size()), shortOrLong(100, 1)));

} // namespace
