// The game is killed without warning while it is saving. The long form does so 200 times.

#include "garage/cars/car_list.h"
#include "garage/storage/storage_items.h"
#include "garage/tuning/tuning.h"
#include "garage/weapons/weapon_offers.h"
#include "garage/weapons/weapon_zones.h"
#include "garage/zones.h"
#include "knocks.h"
#include "monkey.h"
#include "profile/cars/cars.h"
#include "support/program.h"

#include <fmt/core.h>

#include <algorithm>
#include <csignal>
#include <set>
#include <thread>

using namespace engine;

namespace {

// A key that the save lacks counts as 0. One that holds anything but a whole number throws, and
// the test fails.
std::int64_t number(const SavedValues& save, const std::string& key) {
    const auto found = save.find(key);
    return found == save.end() ? 0 : std::get<std::int64_t>(found->second);
}

/// The money and the batteries that a save holds, counting what they have bought at its price.
std::pair<std::int64_t, std::int64_t> worth(const SavedValues& save) {
    // A purchase moves value from a purse to a thing, so the sums stay the same. Of 500000 money,
    // rodbuy leaves 493000 + 7000 * 1. Had only one side of it been saved, the sum would be 7000
    // off.
    const auto of = [&](const std::string& key) { return number(save, key); };
    std::int64_t money = of("money") + 7000 * of("rodbuy") + 9000 * of("kmzbuy") + 5 * of("bonus5") + 10 * of("bonus6");
    std::int64_t batteries = of("battery") + 500 * of("colbuy") + 2 * (of("bonus1") + of("bonus2"));
    for (const CarFacts& car : carTable) {
        for (int paint = 1; paint <= lastPaint; ++paint)
            money += of(car.Prefix + ("Paint" + std::to_string(paint))) * car.p.at(paint);
        // A part counts once, however high its value is, while a paint's saved value above is
        // itself the factor.
        for (const PartFacts& part : partTable)
            if (part.car == car.number && of(part.key) > 0)
                money += car.p.at(part.slot);
    }
    // The currency of an offer picks which of the two sums its price is added to.
    for (int page = 1; page <= 3; ++page)
        for (const weapon_shop::Offer& offer : weapon_shop::offers(page))
            (offer.currency == std::string("money") ? money : batteries) +=
                of("gun" + std::to_string(offer.id)) * offer.price;
    return {money, batteries};
}

// One command to a line, as killDuring counts lines to know how many answers to expect.
std::string taps(std::initializer_list<Rect> zones) {
    std::string lines;
    for (const Rect& zone : zones)
        lines += fmt::format("tap {} {}\n", zone.centre().x, zone.centre().y);
    return lines;
}

// A walk through the storage, the cars, the tuning and the weapons, buying on the way. Each tap
// counts on the screen that the taps before it have opened, so the order matters: the first upLeft
// opens the storage, and the later one closes it before the walk goes on.
std::string shoppingSpree() {
    using namespace garage_zones;
    std::string script = "frames 5\n" + taps({upLeft});
    for (int slot = 9; slot <= 12; ++slot)
        script += taps({Storage::slotZone(slot), Storage::exchangeZone, Storage::exchangeZone});
    script += taps({upLeft, downRight});
    for (std::size_t row = 6; row < car_list::rows.size(); ++row)
        script += taps({car_list::rowZone(row), car_list::buyZone});
    script += taps({upRight});
    for (int slot = 1; slot < catalogueSlots; ++slot)
        script += taps({tuning::cellZone(slot), actionStrip});
    script += taps({upRightNarrow, downRight, downRight, upRight, weapon_zones::tab(1)});
    for (int slot = 1; slot < 16; ++slot)
        script += taps({weapon_zones::slot(slot), weapon_zones::buy});
    return script;
}

std::string fight() {
    using garage_zones::downRight;
    // With 25 separate seconds of play this makes 1 + 4 + 25 = 30 lines, so that the kill can fall
    // between any two of those seconds.
    std::string script = "frames 5\n" + taps({downRight, downRight, downRight, downRight});
    for (int second = 0; second < 25; ++second)
        script += "autoplay 1\n";
    return script;
}

// Each test gets a fixture of its own, and with it dice that start from the same seed, so the
// places of the kills are drawn alike in each run.
class Kills : public testing::Test {
protected:
    /// What the next launch finds after the script was cut off somewhere.
    SavedValues killDuring(const std::string& script, const SavedValues& save, int seed) {
        const TempFolder folder;
        const std::filesystem::path file = folder.file("save.db");
        writeSave(file, save);

        // Its answers are counted, and the console's lines are not among them.
        Process game(fmt::format("{} --save {} --seed {} --fps 20 2>/dev/null", shellWord(program("playtest")),
                                 shellWord(file), seed));
        // The whole script goes in at once, so the game works on through it while the answers are
        // read here, and the kill finds it busy.
        game.write(script);
        // At least one answer is left unread: of the 30 that a fight gives, no more than 29 are
        // waited for.
        for (int line = dice_.roll(0, static_cast<int>(std::ranges::count(script, '\n')) - 1); line > 0; --line)
            EXPECT_TRUE(game.readLine().starts_with(R"({"scene")"));
        // Up to three milliseconds more move the kill away from the moment of an answer and into
        // the work on a later command.
        std::this_thread::sleep_for(std::chrono::microseconds(dice_.roll(0, 3000)));
        game.signal(SIGKILL);
        // Any other result means that the game had ended by itself before the signal came.
        EXPECT_EQ(game.wait(), -SIGKILL);

        // Opened on the same file, this session does what the player's next launch would do with
        // whatever the kill has left there. The folder has to outlive it.
        Session next({}, {.save = file});
        EXPECT_FALSE(exists(folder.file("save.db.damaged")));
        return next->runtime().saved();
    }

private:
    Dice dice_{1};
};

TEST_F(Kills, LeaveNoPurchaseHalfSaved) {
    // richSave keeps the values it is given, so these zeros stand in place of its ones and leave
    // those things to be bought.
    SavedValues before = richSave({{"colbuy", 0}, {"rodbuy", 0}, {"kmzbuy", 0}, {"bonus1", 5}, {"bonus2", 5}});
    for (int paint = 1; paint <= lastPaint; ++paint)
        before["KmzPaint" + std::to_string(paint)] = paintState::Buyable;

    std::set<std::int64_t> purses;
    for (int kill = 0; kill < shortOrLong(5, 140); ++kill) {
        const SavedValues after = killDuring(shoppingSpree(), before, kill);
        ASSERT_EQ(worth(after), worth(before)) << "kill " << kill;
        purses.insert(number(after, "money"));
    }
    fmt::print("cut off after {} different purchases\n", purses.size());
    // The sums would also agree if nothing had ever been bought. The set is sorted, so its first
    // purse is the smallest, and it has to show that some purchase was saved.
    EXPECT_LT(*purses.begin(), number(before, "money"));
}

TEST_F(Kills, LeaveNoFightHalfSaved) {
    // A race in a lent car, and a location.
    constexpr std::array<std::pair<int, int>, 2> levels{{{2, 3}, {8, 1}}};
    const auto foes = [](const SavedValues& save) {
        return number(save, "progressEnemyCars") + number(save, "progressZombieKills");
    };
    std::int64_t mostBeaten = 0;
    for (int kill = 0; kill < shortOrLong(4, 60); ++kill) {
        // Even kills fall into the race, odd ones into the location.
        const auto [set, level] = levels.at(kill % levels.size());
        const SavedValues before = richSave({{"levelSet", set},
                                             {"level", level},
                                             {"car", carNumber::Zeziz},
                                             {"LastDay", 69},
                                             {"DailyStatus", "задание"},
                                             {"DailyTaskProgress", 0.0}});
        const SavedValues after = killDuring(fight(), before, kill);
        const std::int64_t beaten = foes(after) - foes(before);
        // The progress starts at 0, so it has to equal the foes added to the two counters: with
        // three more beaten, 3.0. The cast matters, because a saved whole number and a saved real
        // are not equal even at the same value.
        EXPECT_EQ(after.at("DailyTaskProgress"), SavedValue(static_cast<double>(beaten))) << "kill " << kill;
        EXPECT_GE(number(after, "money"), number(before, "money"));
        // The lent car must not take the place of the player's own in the save, even when the game
        // dies in the middle of the race.
        EXPECT_EQ(number(after, "car"), carNumber::Zeziz);
        mostBeaten = std::max(mostBeaten, beaten);
    }
    // Otherwise kills that all came before the first beaten foe would pass by comparing 0 with 0.
    EXPECT_GT(mostBeaten, 0);
}

} // namespace
