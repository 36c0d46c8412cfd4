/*
 * Changes the settings by tapping their places on the screen, then checks the stored prefs, the
 * texts shown and the positions of the sliders. Language is tested by walking the same tour of
 * screens twice, once after the switch and once after a relaunch, and comparing the texts
 * gathered. The last case looks for badly fitting texts in both languages and at two screen
 * heights.
 */
#include "garage/zones.h"
#include "profile/main_menu.h"
#include "support/journeys.h"

#include <algorithm>

using namespace engine;
using playtest::Swipe;

namespace {

/// Across the screen, from 0 to 1.
float placeOf(std::string_view name) {
    return Camera::current()->worldToScreen(requireNamed(name).position()).x;
}

bool cyrillic(const std::string& text) {
    // These are the lead bytes of the common Cyrillic letters in UTF-8, so one such letter is
    // enough for a match.
    return text.find_first_of("\xd0\xd1") != std::string::npos;
}

/// The texts of the settings, the storage with a booster chosen, and every screen from the main one to the weapon
/// shop.
std::vector<std::string> tourTexts(Session& game) {
    // The tour has to begin on the main screen and leaves the game in the weapon shop. Texts are
    // kept in the order met, repeats included, because the callers compare whole lists.
    std::vector<std::string> texts;
    const auto note = [&] {
        for (const Text* text : game->runtime().textsInView())
            texts.push_back(text->text);
    };
    using enum Swipe;
    game->swipe(Right);
    EXPECT_EQ(MainMenu::MenuScreen, menuScreen::Settings);
    note();
    game->swipe(Left);
    openStorage(game);
    game->tap(0.16f, 0.45f);
    note();
    game->tap(garage_zones::upLeft);
    EXPECT_FALSE(MainMenu::StorageOn);
    // The way runs through About, Main, Cars, Tuning, Stats, Tuning, Cars, LevelSets, Tasks,
    // LevelSets and Levels to Weapons, so several screens are noted again on the way back.
    for (const Swipe way : {Down, Up, Left, Down, Down, Up, Up, Left, Down, Up, Left, Down}) {
        game->swipe(way);
        note();
    }
    EXPECT_EQ(MainMenu::MenuScreen, menuScreen::Weapons);
    return texts;
}

} // namespace

TEST(Settings, EveryChoiceIsSavedAndShownAgainAfterARelaunch) {
    Session game;
    game->swipe(Swipe::Right);
    // In order these set the language, music, sound, buttons and crash screen. The places 0.4 and
    // 0.6 across store 0.33 and 0.66.
    for (const Vec2 choice : {Vec2{0.35f, 0.28f}, {0.4f, 0.45f}, {0.6f, 0.61f}, {0.22f, 0.75f}, {0.5f, 0.75f}})
        game->tap(choice);

    game.relaunch();
    game->swipe(Swipe::Right);
    EXPECT_EQ(prefs::readInt("rus"), 1);
    EXPECT_FLOAT_EQ(prefs::readFloat("mus"), 0.33f);
    EXPECT_FLOAT_EQ(prefs::readFloat("sound"), 0.66f);
    EXPECT_EQ(prefs::readInt("buttons"), 2);
    EXPECT_EQ(MainMenu::crashscreen, 0);
    EXPECT_NEAR(placeOf("curMus"), 0.4f, 0.01f);
    EXPECT_NEAR(placeOf("curSound"), 0.6f, 0.01f);
    EXPECT_TRUE(game.shows("Узкие"));
    EXPECT_TRUE(game.shows("Целое"));

    // The last two places are the same as before the relaunch, so a second tap has to turn each
    // choice back.
    for (const Vec2 choice : {Vec2{0.65f, 0.28f}, {0.22f, 0.75f}, {0.5f, 0.75f}})
        game->tap(choice);
    EXPECT_EQ(prefs::readInt("buttons"), 1);
    EXPECT_EQ(prefs::readInt("crashscreen"), 1);
    EXPECT_TRUE(game.shows("Wide"));
    EXPECT_TRUE(game.shows("Cracked"));
}

TEST(Settings, AfterASwitchOfLanguageTheGarageReadsAsIfLaunchedInIt) {
    for (const int russian : {0, 1}) {
        Session game({{"rus", 1 - russian}, {"Set1progress", 3}});
        game->swipe(Swipe::Right);
        game->tap(russian ? 0.35f : 0.65f, 0.28f);
        game->swipe(Swipe::Left);
        const auto switched = tourTexts(game);
        // The relaunch returns to the main screen, where the second tour must begin.
        game.relaunch();
        EXPECT_EQ(switched, tourTexts(game));
        // Equal lists could both be in the wrong language, so the share of Cyrillic texts is
        // checked too. A quarter is the dividing line, as numbers and the like have no letters in
        // either language.
        EXPECT_EQ(std::ranges::count_if(switched, cyrillic) > std::ssize(switched) / 4, russian == 1);
    }
}

TEST(Settings, ItsTextsAndTheAboutScreensFit) {
    for (const int russian : {0, 1}) {
        for (const float height : {960.f, 1200.f}) {
            Session game({{"rus", russian}}, {.size = {540, height}});
            for (const Swipe way : {Swipe::Right, Swipe::Left, Swipe::Down}) {
                game->swipe(way);
                EXPECT_EQ(game.textFaults(), std::vector<std::string>{}) << MainMenu::MenuScreen << " at " << height;
            }
        }
    }
}
