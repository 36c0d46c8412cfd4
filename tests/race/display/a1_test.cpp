/*
 * Checks the numbers and the fuel icon that the menus draw from MainMenu's static fields and the
 * saved values. The fixture opens a session with a camera and a screen, add puts a counter on it,
 * and read runs a frame before turning the counter's slots into text. Since the source values are
 * shared, each test sets them before it reads.
 */
#include "profile/cars/cars.h"
#include "race/display/petrol.h"
#include "scenes/kit/layout.h"
#include "support/session.h"

using namespace engine;

namespace {

class Counter : public testing::Test {
protected:
    Session game = Session::of([] { create("Camera").add<Camera>(3.f); });
    // Declared after the session on purpose: members are built in this order, and create needs a
    // running session.
    scenes::Layout screen{create("screen"), {3, 6}};

    a1& add(a1::Value value, scenes::NumberStyle style = {}) { return screen.number(value, {0, 0, 1, 0.1f}, style); }

    /// The five slots, with '_' for a blank.
    std::string read(const a1& counter) {
        game->frames(1);
        std::string slots;
        for (const Ref<Sprite>& slot : counter.row.nom)
            slots += slot->picture ? slot->picture.name().back() : '_';
        return slots;
    }
};

TEST_F(Counter, AlignsLimitsAndBlanksItsDigits) {
    const a1& left = add(a1::bat);
    const a1& right = add(a1::bat, {.alignRight = true});
    const a1& short2 = add(a1::bat, {.limit = a1::Limit_99});
    const struct {
        int value;
        const char *left, *right, *limited;
    } cases[] = {
        {2'000'000'000, "99999", "99999", "99___"},
        {123, "123__", "__123", "99___"},
        {0, "0____", "____0", "0____"},
    };
    for (const auto& c : cases) {
        MainMenu::battery = c.value;
        EXPECT_EQ(read(left), c.left);
        EXPECT_EQ(read(right), c.right);
        EXPECT_EQ(read(short2), c.limited);
    }
    MainMenu::battery = -2'000'000'000;
    // The text is cut to its first five characters, -2000. The 0 in front is what the last row
    // above left there, so that row has to stay last.
    EXPECT_EQ(read(left), "02000") << "the minus sign leaves its slot as it was";
}

TEST_F(Counter, ShowsValuesInThePlayersUnits) {
    MainMenu::petrol = 299;
    MainMenu::curPetrol = 45;
    MainMenu::addDamage = 0.15f;
    MainMenu::bonus[booster::Oil] = 6;
    MainMenu::curStat[carStat::Cooldown] = 4;
    MainMenu::curLvl = 12;
    MainMenu::curLvlStat = 9;
    prefs::writeInt("tankKills", 8);
    // Fuel is shown in thirds without the fraction: 299 / 3 gives 99 and 45 / 3 gives 15, and half
    // of 45 gives 7. Damage is a percentage, and the free stat points are 12 - 9 = 3.
    const std::pair<a1::Value, const char*> cases[] = {
        {a1::pet, "99___"},  {a1::curpet, "15___"},   {a1::halfpet, "7____"},        {a1::addDamage, "15___"},
        {a1::bon6, "6____"}, {a1::curStat5, "4____"}, {a1::curCarLvlAvail, "3____"}, {a1::tankKills, "8____"},
    };
    for (const auto& [value, shown] : cases)
        EXPECT_EQ(read(add(value)), shown);
}

TEST_F(Counter, ReloadsTheMoneyOnlyWhenItHasBeenSaved) {
    MainMenu::money = 100;
    EXPECT_EQ(read(add(a1::mon)), "100__");
    prefs::writeInt("money", 70);
    // The field still holds 100, so the 70 can come only from the saved value.
    EXPECT_EQ(read(add(a1::mon)), "70___");
}

TEST_F(Counter, FuelIconWarnsWhenTheTankWillNotCoverAStart) {
    Sprite& icon = screen.icon("ui/icons/fuel", wholeScreen);
    petrol& tint = icon.object().add<petrol>();
    MainMenu::MAXpetrol = 300;
    MainMenu::curPetrol = 36;
    // A start costs 36, so 36 is still enough and 35 turns the icon red, on a level or off it.
    const struct {
        bool onLevel;
        int fuel;
        Color color;
    } cases[] = {
        {false, 300, {0, 1, 0}},      {false, 50, {0.5f, 1, 0}},     {false, 36, {1, 1, 0}},
        {false, 35, {1, 0.2f, 0.2f}}, {true, 36, {0.75f, 0.88f, 1}}, {true, 35, {1, 0.2f, 0.2f}},
    };
    for (const auto& c : cases) {
        tint.OnLevel = c.onLevel;
        MainMenu::petrol = c.fuel;
        game->frames(1);
        EXPECT_EQ(icon.color, c.color) << c.fuel;
    }
}

} // namespace
