/*
 * Works the stats screen of the garage, where points are put into a car's stats, the car is
 * enhanced, and points are reset for batteries. A row is tapped first to choose an action and the
 * strip below then carries it out, so an offer can go stale between the two taps. The outcome is
 * read from the stored prefs, the texts and the bars, and once from the car in a race.
 * StatsSession does the common set-up on top of a veteran save.
 */
#include "garage/stats/tth_bar.h"
#include "profile/cars/cars.h"
#include "profile/main_menu.h"
#include "race/car/car.h"
#include "support/journeys.h"

#include <gmock/gmock.h>

using namespace engine;
using testing::IsEmpty;

namespace {

// Places on the screen as fractions of its width and height. The strip confirms whichever row was
// chosen last.
constexpr Vec2 strip{0.5f, 0.845f};
constexpr Vec2 resetRow{0.26f, 0.68f};
constexpr Vec2 enhanceRow{0.7f, 0.68f};

Vec2 row(int stat) {
    // Stats are counted from 1, so the rows run from 0.27 for the first to 0.51 for the fifth.
    return {0.5f, 0.21f + 0.06f * static_cast<float>(stat)};
}

class StatsSession : public Session {
public:
    explicit StatsSession(const SavedValues& save, playtest::Options options = {})
        : Session(veteranSave(save), std::move(options)) {
        openScreen(*this, menuScreen::Stats);
    }

    // Chooses a row and confirms it with a single tap. Tests that look at the offer, or change
    // something before it is accepted, make the two taps themselves.
    void actOn(Vec2 choice) {
        (*this)->tap(choice);
        (*this)->tap(strip);
    }
};

} // namespace

TEST(StatPoints, APointTakesALevelAndAnEnhancementGivesOneMore) {
    StatsSession game({{"ivexp", 2000}, {"ivStat1", 9}, {"ScrapMetal", 5}});
    game.actOn(row(3));
    EXPECT_TRUE(game.shows("Health points +1"));
    EXPECT_FALSE(game.shows("Improve"));
    // No free point is left, so this further tap must change nothing.
    game->tap(strip);
    EXPECT_EQ(prefs::readInt("ivStat3"), 1);

    // The five ScrapMetal pay for one enhancement, which brings the point spent in the next line.
    game.actOn(enhanceRow);
    game.actOn(row(3));
    EXPECT_EQ(prefs::readInt("ivStat3"), 2);

    enterLevel(game, 1, 2);
    // Checked in a level, because the points must reach the race and not only the screen.
    EXPECT_EQ(Car::HP, 122);
}

TEST(StatPoints, EachStatStopsAtItsCapWithAFullBar) {
    struct Case {
        int cap;
        const char *before, *after;
    };
    // The texts give the gain per point: 59 points of bullet damage make 29.5%, so half a percent
    // each, while a point of health adds a whole one.
    const auto cases = std::to_array<Case>({{60, "Bullet damage +29.5%", "Bullet damage +30%"},
                                            {30, "Rate of fire +29%", "Rate of fire +30%"},
                                            {30, "Health points +29", "Health points +30"},
                                            {50, "Ammunition +49", "Ammunition +50"},
                                            {50, "Ability cooldown +24.5%", "Ability cooldown +25%"}});
    SavedValues save{{"car", 5}, {"krazexp", 900'000}};
    for (int stat = 1; const Case& expected : cases)
        save.emplace("zizeStat" + std::to_string(stat++), expected.cap - 1);
    StatsSession game(save);

    for (int stat = 1; const Case& expected : cases) {
        game->tap(row(stat));
        EXPECT_TRUE(game.shows(expected.before));
        game->tap(strip);
        // The second tap has experience to spare but must be refused, since the first one reached
        // the cap.
        game->tap(strip);
        EXPECT_TRUE(game.shows(expected.after));
        EXPECT_EQ(prefs::readInt("zizeStat" + std::to_string(stat)), expected.cap);
        // The length of a full bar is the same for every stat, whether its cap is 30, 50 or 60.
        // The bars are listed from 0 and the stats from 1.
        EXPECT_FLOAT_EQ(game.all<tthBar>().at(stat - 1)->object().localScale().x, 74.30387f);
        ++stat;
    }
}

TEST(StatPoints, AnEnhancementCostsItsResourceAndEndsAtTwenty) {
    struct Case {
        int level;
        const char* resource;
        int stock;
        bool sold;
    };
    // Where the purchase succeeds, the stock is exactly the price, so nothing is left over. The
    // first case is one short, and the last has plenty but is already at the final level, 20.
    for (const Case& attempt : {Case{0, "ScrapMetal", 4, false}, Case{0, "ScrapMetal", 5, true},
                                Case{5, "SteelSheets", 3, true}, Case{16, "ArmoredPlates", 30, true},
                                Case{19, "CompositeArmor", 5, true}, Case{20, "CompositeArmor", 99, false}}) {
        SCOPED_TRACE(testing::Message() << attempt.level << " with " << attempt.stock);
        StatsSession game({{"ivEnhance", attempt.level}, {attempt.resource, attempt.stock}});
        game.actOn(enhanceRow);
        // A sale counts as 1 when added, so level 5 becomes 6 if sold and stays at 5 if not.
        EXPECT_EQ(prefs::readInt("ivEnhance"), attempt.level + attempt.sold);
        EXPECT_EQ(prefs::readInt(attempt.resource), attempt.sold ? 0 : attempt.stock);
    }
}

TEST(StatPoints, AResetTakesThirtyBatteriesAndOnlyTheChosenCarsPoints) {
    for (const bool oneShort : {true, false}) {
        SCOPED_TRACE(oneShort);
        StatsSession game(
            {{"battery", 30 - oneShort}, {"batteryConsumption", 7}, {"ivStat2", 3}, {"ivStat5", 1}, {"hotStat2", 4}});
        game.actOn(resetRow);
        EXPECT_EQ(prefs::readInt("battery"), oneShort ? 29 : 0);
        EXPECT_EQ(prefs::readInt("batteryConsumption"), oneShort ? 7 : 37);
        EXPECT_EQ(prefs::readInt("ivStat2") + prefs::readInt("ivStat5"), oneShort ? 4 : 0);
        EXPECT_EQ(prefs::readInt("hotStat2"), 4);
    }
}

TEST(StatPoints, AResetIsNotPaidWithBatteriesSpentSinceItWasOffered) {
    for (const bool inTheStorage : {true, false}) {
        SCOPED_TRACE(inTheStorage);
        StatsSession game({{"battery", 30}, {"ivStat1", 2}});
        game->tap(resetRow);
        ASSERT_TRUE(game.shows("Reset"));
        // Both branches leave 20 batteries while the reset is already on offer. Spending in the
        // storage also changes the text of the offer; writing the field directly tells the screen
        // nothing, so the price has to be checked again at the moment of the tap.
        if (inTheStorage) {
            openStorage(game);
            game->tap(0.16f, 0.45f);
            game->tap(0.72f, 0.72f);
            game->press(Key::Back);
            game->wait(0.5);
            EXPECT_TRUE(game.shows("Not enough batteries"));
        } else {
            MainMenu::battery = 20;
        }
        game->tap(strip);
        EXPECT_EQ(MainMenu::battery, 20);
        EXPECT_EQ(prefs::readInt("ivStat1"), 2);
    }
}

TEST(StatPoints, TheBackKeyLeavesARowsTextsBehind) {
    StatsSession game({});
    game->tap(resetRow);
    game->press(Key::Back);
    // Gives the move to the other screen time to finish before the texts are read.
    game->wait(0.6);
    EXPECT_EQ(MainMenu::MenuScreen, menuScreen::Tuning);
    EXPECT_FALSE(game.shows("Reset stats"));
    EXPECT_FALSE(game.mentions("your progress"));
    EXPECT_TRUE(game.shows("Choose a paint or a part"));
}

TEST(StatPoints, EveryTextFitsForEveryCar) {
    for (const CarFacts& car : carTable) {
        if (car.number == carNumber::Strm)
            continue;
        for (const char* language : {"en", "ru"})
            for (const float height : {960.f, 1200.f}) {
                SCOPED_TRACE(testing::Message() << "car " << car.number << " " << language << " " << height);
                StatsSession game({{"car", car.number},
                                   {"colbuy", 1},
                                   {"rodbuy", 1},
                                   {"kmzbuy", 1},
                                   {std::string(car.prefix) + "Stat5", 49}},
                                  {.size = {540, height}, .language = language});
                // Shows that the save really selected this car; otherwise the texts of another one
                // would be measured.
                ASSERT_EQ(CarSelect::carnumber, car.number);
                EXPECT_THAT(game.textFaults(), IsEmpty());
                // Each row brings up texts of its own, so the fit is checked again after every
                // choice.
                for (const Vec2 choice : {row(1), row(2), row(3), row(4), row(5), resetRow, enhanceRow}) {
                    game->tap(choice);
                    EXPECT_THAT(game.textFaults(), IsEmpty());
                }
            }
    }
}
