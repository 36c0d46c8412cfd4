/*
 * Plays the tuning screen, where a car's paints and parts are bought, fitted and removed, and
 * compares the save with what stands in the scene. TuningSession opens the screen and supplies the
 * readers for paint, gear and the numbers on the action strip. Most tests select a cell, press the
 * strip and then check money, experience and the item's key. Two go on into a level to see that
 * the purchases reach the race, and the last walks through the catalogues looking for texts that
 * do not fit.
 */
#include "garage/control/controller.h"
#include "profile/cars/cars.h"
#include "profile/levels/level_info.h"
#include "race/car/car.h"
#include "race/guns/car_shoot.h"
#include "support/journeys.h"

#include <gmock/gmock.h>

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// One button serves whatever is selected: it buys, fits or removes. A cell therefore has to be
// tapped first.
constexpr Vec2 strip{0.5f, 0.845f};

/// On the car list.
Vec2 carRow(int fromTop) {
    // Rows count from 0, so the second car lies at 0.23 + 0.06 = 0.29.
    return {0.2f, 0.23f + 0.06f * static_cast<float>(fromTop)};
}

// Slots count from 0 along rows of four. Slot 9 is column 1 of row 2, at 0.385, 0.72. The paints
// tapped in these tests have their own number as slot, and the parts sit from slot 8 on.
Vec2 cell(int slot) {
    return {0.16f + 0.225f * static_cast<float>(slot % 4), 0.52f + 0.1f * static_cast<float>(slot / 4)};
}

class TuningSession : public Session {
public:
    // The base class starts the game before the body runs, so the screen can be opened here and
    // each test begins on it.
    explicit TuningSession(const SavedValues& save, playtest::Options options = {})
        : Session(veteranSave(save), std::move(options)) {
        openScreen(*this, menuScreen::Tuning);
    }

    // For an owned paint the first tap already puts it on; for other items the strip does the
    // work.
    void actOn(int slot) {
        (*this)->tap(cell(slot));
        (*this)->tap(strip);
    }

    /// The car stands both here and on the list.
    bool wearsPaint(int paint) const { return count("paint" + std::to_string(paint)) == 2; }

    /// The pictures in a folder that stand on the car's models, without the folder.
    std::vector<std::string> gearOnShow(std::string_view folder) const {
        // Repeats are kept, so gear standing on two models gives two equal entries. The order is
        // that in which the scene lists the objects.
        std::vector<std::string> shown;
        for (const Object* gear : objects("Gear"))
            if (const std::string& picture = gear->get<Sprite>().picture.name(); picture.starts_with(folder))
                shown.push_back(picture.substr(folder.size()));
        return shown;
    }

    /// The numbers spelt in digits on the action strip, left to right.
    std::vector<std::string> terms() const {
        // Keyed by horizontal place, so that walking the map later gives the numbers from left to
        // right, whatever order the scene lists them in.
        std::map<float, std::string> numbers;
        for (const Object* number : objects("number")) {
            // World positions come back with y growing upwards, so y is turned over below to match
            // the band, which is measured from the top like the taps. It runs from 0.81 to 0.883,
            // around the strip's 0.845.
            const Vec2 place = Camera::current()->worldToScreen(number->position());
            if (!Rect{0, 0.81f, 1, 0.073f}.contains({place.x, 1 - place.y}))
                continue;
            // A number is built of one child per digit, and the last character of each picture's
            // name is the digit. Children without a picture add nothing.
            for (const Object* digit : number->children())
                if (const Picture picture = digit->get<Sprite>().picture)
                    numbers[place.x] += picture.name().back();
        }
        std::vector<std::string> spelt;
        for (const auto& [x, number] : numbers)
            spelt.push_back(number);
        return spelt;
    }
};

} // namespace

TEST(Tuning, APaintIsBoughtAtItsPriceAndWornAtOnce) {
    for (const bool oneShort : {true, false}) {
        SCOPED_TRACE(oneShort);
        TuningSession game({{"money", 100 - oneShort}});
        game->tap(cell(1));
        EXPECT_TRUE(game.shows("Stripes"));
        // A single number means that a paint asks for money only; parts show their experience in
        // front of the price.
        EXPECT_THAT(game.terms(), ElementsAre("100"));
        game->tap(strip);

        EXPECT_EQ(prefs::readInt("money"), oneShort ? 99 : 0);
        // IvPaint1 records that the paint is owned and IvPaint which one is worn. A refused
        // purchase must leave both at 0.
        EXPECT_EQ(prefs::readInt("IvPaint1"), !oneShort);
        EXPECT_EQ(prefs::readInt("IvPaint"), !oneShort);
        EXPECT_TRUE(game.wearsPaint(oneShort ? 0 : 1));
        EXPECT_EQ(game.shows("Buy"), oneShort);
    }
}

TEST(Tuning, OwnedPaintsAreWornByATapAndLockedOnesAreNotForSale) {
    TuningSession game({{"money", 5000}, {"IvPaint5", 1}});
    game->tap(cell(5));
    EXPECT_TRUE(game.wearsPaint(5));

    // Paint 2 is locked in this save, so pressing the strip must neither take money nor change the
    // paint worn.
    game.actOn(2);
    EXPECT_TRUE(game.mentions("Unavailable"));
    EXPECT_EQ(prefs::readInt("money"), 5000);
    EXPECT_EQ(prefs::readInt("IvPaint"), 5);

    // Selecting another item has to clear the notice left by the locked one.
    game->tap(cell(8));
    EXPECT_FALSE(game.mentions("Unavailable"));
    game->tap(cell(0));
    EXPECT_EQ(prefs::readInt("IvPaint"), 0);
    EXPECT_TRUE(game.wearsPaint(0));
}

TEST(Tuning, APartNeedsBothItsPriceAndItsExperience) {
    struct Case {
        int money, exp;
        bool sold;
    };
    // One coin short, one point of experience short, then exactly enough of both, so an error of
    // one in either comparison shows.
    for (const Case& attempt : {Case{11'999, 15'000, false}, Case{12'000, 14'999, false}, Case{12'000, 15'000, true}}) {
        SCOPED_TRACE(testing::Message() << attempt.money << ", " << attempt.exp);
        TuningSession game({{"car", 7}, {"money", attempt.money}, {"hornexp", attempt.exp}});
        game->tap(cell(11));
        EXPECT_THAT(game.terms(), ElementsAre("15000", "12000"));
        game->tap(strip);

        // A part's key holds 2 while it is fitted and 1 while it is owned but taken off.
        EXPECT_EQ(prefs::readInt("HornRegen") == 2, attempt.sold);
        EXPECT_EQ(prefs::readInt("money"), attempt.sold ? 0 : attempt.money);
        // Experience is a threshold and is not spent, so it stays the same even after a sale.
        EXPECT_EQ(prefs::readInt("hornexp"), attempt.exp);
        EXPECT_TRUE(game.shows(attempt.sold ? "Remove" : "Buy"));
    }
}

TEST(Tuning, AnOwnedPartComesOffAndGoesBackOnForFree) {
    // With no money in the save, going back to 2 at the end shows that refitting is free.
    TuningSession game({{"IvKarkas", 2}, {"money", 0}});
    EXPECT_EQ(game.count("Fitting"), 2);
    game.actOn(9);
    EXPECT_EQ(prefs::readInt("IvKarkas"), 1);
    EXPECT_EQ(game.count("Fitting"), 0);
    EXPECT_TRUE(game.shows("Fit"));
    game->tap(strip);
    EXPECT_EQ(prefs::readInt("IvKarkas"), 2);
    EXPECT_EQ(game.count("Fitting"), 2);
}

TEST(Tuning, VrellCarriesOneTurretAtATime) {
    TuningSession game({{"car", 4}, {"VrelMiniLenta", 2}, {"VrelAngle", 2}, {"money", 7900}, {"vrelexp", 9500}});
    const auto states = [] {
        return std::array{prefs::readInt("VrelMiniLenta"), prefs::readInt("VrelAngle"), prefs::readInt("VrelMinigun")};
    };
    // Buying the minigun in slot 11 takes the whole 7900. It displaces the first turret, which
    // drops to 1 but stays owned, while VrelAngle is not a turret and keeps its 2.
    game.actOn(11);
    EXPECT_THAT(states(), ElementsAre(1, 2, 2));
    // The first turret is fitted again with an empty purse, and now the minigun drops to 1.
    game.actOn(8);
    EXPECT_THAT(states(), ElementsAre(2, 2, 1));
    game.actOn(9);
    EXPECT_THAT(states(), ElementsAre(2, 2, 1)) << "a turret that could not be paid for displaces none";
    EXPECT_FALSE(prefs::has("VrelMaxLenta"));
}

TEST(Tuning, AVrellTurretOneShortOfItsPriceOrItsExperienceDisplacesNone) {
    struct Case {
        int slot;
        const char *key, *exp, *price;
        int money, experience;
        bool sold;
    };
    // Each turret is tried one short of its price and one short of its experience, and the minigun
    // also with exactly enough. Both refusals must leave the fitted turret alone, so displacing it
    // before checking the terms would fail here.
    for (const Case& attempt : {Case{11, "VrelMinigun", "9500", "7900", 7'899, 9'500, false},
                                Case{11, "VrelMinigun", "9500", "7900", 7'900, 9'499, false},
                                Case{11, "VrelMinigun", "9500", "7900", 7'900, 9'500, true},
                                Case{9, "VrelMaxLenta", "2000", "2500", 2'499, 2'000, false},
                                Case{9, "VrelMaxLenta", "2000", "2500", 2'500, 1'999, false}}) {
        SCOPED_TRACE(testing::Message() << attempt.key << " " << attempt.money << ", " << attempt.experience);
        TuningSession game({{"car", 4},
                            {"VrelMiniLenta", 2},
                            {"VrelAngle", 2},
                            {"money", attempt.money},
                            {"vrelexp", attempt.experience}});
        game->tap(cell(attempt.slot));
        EXPECT_THAT(game.terms(), ElementsAre(attempt.exp, attempt.price));
        game->tap(strip);

        EXPECT_EQ(prefs::readInt("money"), attempt.sold ? 0 : attempt.money);
        EXPECT_EQ(prefs::readInt("vrelexp"), attempt.experience);
        EXPECT_EQ(prefs::readInt("VrelMiniLenta"), attempt.sold ? 1 : 2);
        EXPECT_EQ(prefs::readInt("VrelAngle"), 2);
        // A refused purchase must not even create the key, which reading it as 0 would not reveal.
        EXPECT_EQ(prefs::has(attempt.key), attempt.sold);
        EXPECT_EQ(prefs::readInt(attempt.key), attempt.sold ? 2 : 0);
        EXPECT_TRUE(game.shows(attempt.sold ? "Remove" : "Buy"));
        // The turret stands on two models, and both must change together or not at all.
        EXPECT_EQ(game.gearOnShow("cars/gear/turret_"),
                  std::vector<std::string>(2, attempt.sold ? "minigun" : "fighter"));
    }
}

TEST(Tuning, TheFrameLandsOnTheTappedCellButACarHasNoCellItLacks) {
    TuningSession game({}, {.size = {540, 1200}});
    for (const int slot : {0, 7, 10}) {
        game->tap(cell(slot));
        // The frame's position has y growing upwards and the cells have it growing downwards,
        // hence the 1 - y. The tolerance is a hundredth of the screen.
        const Vec2 frame = Camera::current()->worldToScreen(requireNamed("selecttun").position());
        EXPECT_LT(distance({frame.x, 1 - frame.y}, cell(slot)), 0.01f) << slot;
    }
    // This car has cells 0 to 10 only. A tap where cell 11 would be makes no sound and leaves slot
    // 10, "Improved bullets", selected.
    game.forgetSounds();
    game->tap(cell(11));
    EXPECT_FALSE(game.heard("klik"));
    EXPECT_TRUE(game.shows("Improved bullets"));
}

TEST(Tuning, SwipesLeaveTheScreenAndDropTheSelection) {
    TuningSession game({});
    for (const auto& [swipe, screen] :
         {std::pair{playtest::Swipe::Up, menuScreen::Cars}, std::pair{playtest::Swipe::Down, menuScreen::Stats}}) {
        game->tap(cell(8));
        game->swipe(swipe);
        EXPECT_EQ(MainMenu::MenuScreen, screen);
        // Coming back must show neither a price button nor the name of the item selected before
        // the swipe.
        openScreen(game, menuScreen::Tuning);
        EXPECT_FALSE(game.shows("Buy"));
        EXPECT_FALSE(game.shows("Ammunition"));
    }
}

TEST(Tuning, ASelectionKeptByTheBackKeyNeverChargesForAnotherCarsOwnedPaint) {
    TuningSession game({{"money", 5000}, {"HotPaint1", 1}});
    game->tap(cell(1));
    game->press(Key::Back);
    // The second row of the car list. The selection of slot 1 outlives the change of car and now
    // means that car's "Flame", which the save already owns, so pressing the strip must cost
    // nothing.
    game->tap(0.2f, 0.29f);
    openScreen(game, menuScreen::Tuning);
    EXPECT_TRUE(game.shows("Flame"));
    game->tap(strip);
    EXPECT_EQ(prefs::readInt("money"), 5000);
}

TEST(Tuning, NonsenseInTheSaveLeavesTheScreenUsable) {
    // One below the first paint, one above the last, and the largest int. Each falls back to paint
    // 0.
    for (const int worn : {-1, 8, std::numeric_limits<int>::max()}) {
        TuningSession game({{"IvPaint", worn}});
        EXPECT_TRUE(game.wearsPaint(0));
    }
    // No car has this number, so a press on a paint that would otherwise be for sale must take no
    // money.
    TuningSession game({{"car", 99}, {"money", 5000}});
    game.actOn(1);
    EXPECT_EQ(prefs::readInt("money"), 5000);
}

TEST(Tuning, WhatIsBoughtDrivesInTheNextLevel) {
    // IvPaint2 is present with the value 0. Without that key an earlier test finds the same paint
    // unavailable.
    TuningSession game({{"money", 580}, {"ivexp", 150}, {"IvPaint2", 0}});
    game.actOn(2);
    game.actOn(8);
    enterLevel(game, 1, 2);
    EXPECT_EQ(Car::HP, 140);
    EXPECT_EQ(CarShoot::BK, 240);
    // A level holds one model of the car, where the garage has two, so the paint is counted once.
    EXPECT_EQ(game.count("paint2"), 1);
    EXPECT_THAT(game.gearOnShow("cars/fittings/"), ElementsAre("ammunition"));
}

TEST(Tuning, ACarsPartsAndPaintAlsoDriveInALevelThatForcesIt) {
    // A launch in between leaves the garage showing only the first car, so nothing there reads Rozedor's paint.
    for (const bool relaunched : {false, true}) {
        SCOPED_TRACE(relaunched);
        // Rozedor's stripes and its improved machine gun, bought while it is the chosen car.
        TuningSession game({{"car", 2}, {"money", 770 + 900}, {"hotexp", 950}, {"HotPaint3", 0}});
        game.actOn(3);
        game.actOn(9);
        // The money was the exact sum of both prices, so 0 proves that the paint and the part were
        // both sold before the level is tried.
        ASSERT_EQ(prefs::readInt("money"), 0);
        // Then the player goes back to the first car, and chooses "City III", which is driven in Rozedor.
        openScreen(game, menuScreen::Cars);
        game->tap(carRow(0));
        ASSERT_EQ(prefs::readInt("car"), 1);
        if (relaunched)
            game.relaunch();
        enterLevel(game, 2, 3);

        ASSERT_EQ(scene::name(), sceneName::Race);
        // The level switches the chosen car to 2 and keeps the player's own choice, 1, under
        // "last".
        EXPECT_EQ(prefs::readInt("car"), 2);
        EXPECT_EQ(prefs::readInt("last"), 1);
        EXPECT_EQ(Car::HP, 100);
        EXPECT_FLOAT_EQ(CarShoot::KD, 4.25f);
        EXPECT_EQ(game.count("paint3"), 1);
        // The forced car must wear its own stripes alone, with no model left in the default paint.
        EXPECT_EQ(game.count("paint0"), 0);
        EXPECT_THAT(game.gearOnShow("cars/fittings/"), ElementsAre("minigun"));
    }
}

TEST(Tuning, EveryTextOfEveryCatalogueFits) {
    for (const char* language : {"en", "ru"})
        for (const float height : {960.f, 1200.f}) {
            TuningSession game({{"colbuy", 1}, {"rodbuy", 1}, {"kmzbuy", 1}},
                               {.size = {540, height}, .language = language});
            for (const int car : {1, 2, 3, 4, 5, 7, 8, 13, 14}) {
                CarSelect::choose(car);
                // Cars 1 to 3 have 11 cells and the others here 12. That makes 3 × 11 + 6 × 12 =
                // 105 cells for each language and height.
                for (int slot = 0; slot < (car <= 3 ? 11 : 12); ++slot) {
                    SCOPED_TRACE(testing::Message() << language << " " << height << " car " << car << " slot " << slot);
                    game->tap(cell(slot));
                    // An empty name would mean that nothing was selected, and the fit check below
                    // would then pass without testing the item.
                    EXPECT_FALSE(MainMenu::view.TextName->text.empty());
                    EXPECT_THAT(game.textFaults(), IsEmpty());
                }
            }
        }
}
