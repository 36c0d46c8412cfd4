#include "attempt.h"
#include "garage/cars/car_list.h"
#include "garage/zones.h"
#include "profile/cars/cars.h"
#include "profile/levels/catalogue.h"
#include "profile/levels/level_info.h"
#include "profile/levels/level_sets.h"
#include "shopping.h"
#include "support/journeys.h"

#include <algorithm>
#include <ctime>

using namespace engine;
using LevelInfo::Level;

namespace {

constexpr int carSets = 5;
/// Several times what a playthrough takes.
constexpr int mostStarts = 400;

/// A record that gives a star, and the level that raises it.
struct StarGoal {
    int set;
    int level;
    const char* key;
    int record;
};

// clang-format off
/// The quickest first.
constexpr auto starGoals = std::to_array<StarGoal>({
    {9, 1, "Boss1Record", 1},       {9, 2, "Boss2Record", 1},       {9, 3, "Boss3Record", 1},
    {9, 4, "Boss4Record", 1},       {9, 5, "Boss5Record", 1},       {9, 6, "Boss6Record", 1},
    {8, 1, "Shooter1Record", 200},  {7, 1, "Survival1Record", 50},  {7, 1, "Survival1Record", 75},
    {9, 1, "Boss1Record", 3},       {9, 2, "Boss2Record", 3},       {9, 3, "Boss3Record", 3},
    {9, 4, "Boss4Record", 3},       {9, 5, "Boss5Record", 3},       {9, 6, "Boss6Record", 3},
    {8, 1, "Shooter1Record", 500},  {8, 2, "Shooter2Record", 500},  {7, 1, "Survival1Record", 100},
    {8, 1, "Shooter1Record", 1000}, {8, 2, "Shooter2Record", 1000}, {9, 1, "Boss1Record", 10},
    {9, 2, "Boss2Record", 10},      {9, 3, "Boss3Record", 10},      {9, 4, "Boss4Record", 10},
});
// clang-format on

const LevelInfo::LevelSet& setNumbered(int number) {
    return *std::ranges::find(LevelInfo::levelSets, number, &LevelInfo::LevelSet::number);
}

const Level& levelAt(int set, int number) {
    return *std::ranges::find_if(LevelInfo::levelTable(),
                                 [&](const Level& row) { return row.set == set && row.number == number; });
}

int savedProgress(int set) {
    return std::max(1, prefs::readInt(fmt::format("Set{}progress", set)));
}

std::string anHourAfter(const std::string& clock) {
    std::tm parts{};
    strptime(clock.c_str(), "%FT%T", &parts);
    ++parts.tm_hour;
    timegm(&parts);
    std::array<char, 32> text{};
    std::strftime(text.data(), text.size(), "%FT%T", &parts);
    return text.data();
}

/// A player who starts with nothing, and knows only what the screen and the saved keys tell.
class Playthrough : public testing::Test {
protected:
    void winSet(int set) {
        // The list of cars begins with the first one and goes on with the sets' prizes.
        car = car_list::rows[set - 1];
        // What was too hard for the last car is worth another try.
        lossesAt.clear();
        while (savedProgress(set) <= setNumbered(set).levels && !HasFailure()) {
            ASSERT_LT(starts, mostStarts)
                << "stuck at " << set << "-" << savedProgress(set) << ", " << stars << " stars";
            if (stars < setNumbered(set).Setstars)
                play(levelForStars());
            else if (const Level& next = levelAt(set, savedProgress(set)); !play(next) && lossesAt[&next] % 3 == 0)
                play(levelForStars()); // Stuck: earn a better car first.
        }
    }

    void start(const Level& level) {
        if (savedProgress(1) == 1)
            return enterLevel(game, 1, 1);
        chooseLevel(game, level.set, level.number);
        for (; game.shows("refill gasoline"); ++hoursWaited) {
            game->setClock(anHourAfter(game->clock()));
            game->wait(1);
        }
        game->tap(garage_zones::downRight);
        ASSERT_NE(scene::name(), sceneName::Garage) << level.set << "-" << level.number << " did not start";
    }

    void report(int set) {
        fmt::print("Set {} won: {} starts, {} lost, {:.1f} hours of play, {} hours of waiting for fuel, {} stars\n ",
                   set, starts, losses, hoursPlayed(), hoursWaited, stars);
        for (const auto& [key, value] : readSave(save))
            if (const auto* number = std::get_if<std::int64_t>(&value); number && *number > 0)
                fmt::print(" {}={}", key, *number);
        fmt::print("\n");
    }

    TempFolder folder;
    std::filesystem::path save = folder.file("save.db");
    Session game{{}, {.save = save, .fps = 30}};

private:
    double hoursPlayed() { return static_cast<double>(game->runtime().frameCount()) * game->frameSeconds() / 3600; }

    bool isOpen(int set, int number) const {
        return stars >= std::max(setNumbered(set).Setstars, starsToOpen(setNumbered(set), number)) &&
               (set != setNumber::Bosses || number <= savedProgress(set));
    }

    /// The quickest star among the levels that have been lost the least. With none open, kills bring the first one.
    const Level& levelForStars() {
        const Level* best = nullptr;
        for (const StarGoal& goal : starGoals) {
            const Level* level = &levelAt(goal.set, goal.level);
            if (isOpen(goal.set, goal.level) && prefs::readInt(goal.key) < goal.record &&
                (!best || lossesAt[level] / 2 < lossesAt[best] / 2))
                best = level;
        }
        return best ? *best : levelAt(1, std::max(1, savedProgress(1) - 1));
    }

    void goShopping() {
        claimDailyRewards(game);
        stars = readStars(game);
        tuneCar(game, car);
        buyGun(game, stars);
    }

    bool play(const Level& level) {
        start(level);
        const bool won = playToTheEnd(game);
        ++starts;
        lossesAt[&level] += !won;
        // The challenge has no other end.
        losses += !won && level.set != setNumber::Challenge;
        returnToGarage(game);
        if (savedProgress(1) > 1)
            goShopping();
        return won;
    }

    int car = carNumber::Razudu;
    int stars = 0;
    int starts = 0;
    int losses = 0;
    int hoursWaited = 0;
    std::map<const Level*, int> lossesAt;
};

} // namespace

TEST_F(Playthrough, ANewPlayerWinsAllFiveCars) {
    for (int set = 1; set <= carSets && !HasFailure(); ++set) {
        winSet(set);
        report(set);
    }
    // The last prize can be taken out of the garage.
    tuneCar(game, carNumber::Zuvudo);
    start(levelAt(1, 2));
    EXPECT_EQ(prefs::readInt("car"), carNumber::Zuvudo);
}
