/*
 * Plays the first level from an empty save to the garage again: a shooter stage, then a race, then
 * the way out. One script holds the steps and the checks, and each test hands it the functions
 * that press a button and play a stage, either by touch or by keys and mouse. The players for keys
 * decide what they want in each frame, and that is turned into keys held or let go.
 */
#include "garage/zones.h"
#include "playtest/autoplay/race_player.h"
#include "playtest/autoplay/shooter_player.h"
#include "profile/levels/level_info.h"
#include "profile/main_menu.h"
#include "race/level/level_zones.h"
#include "support/arena_session.h"

using namespace engine;

namespace {

/// How a player presses a button, and how he plays a stage that has been started.
struct Hands {
    std::function<void(Session&, Rect)> press;
    std::function<void(Session&)> fight;
    std::function<void(Session&)> drive;
};

void playFirstLevel(const Hands& hands) {
    Session game;
    const int money = MainMenu::money;
    hands.press(game, garage_zones::downRight);
    ASSERT_EQ(scene::name(), sceneName::Shooter);
    hands.press(game, level_zones::shooter.start);
    hands.fight(game);
    ASSERT_EQ(LevelInfo::LevelStatus, status::Won);
    EXPECT_GT(prefs::readInt("progressZombieKills"), 10);

    // Nothing is pressed here: the won stage has to lead on to the race by itself.
    ASSERT_TRUE(game->waitUntil([] { return scene::name() == sceneName::Race; }, 5));
    game->frames(3);
    hands.press(game, level_zones::race.start);
    hands.drive(game);
    ASSERT_EQ(LevelInfo::LevelStatus, status::Won);
    // Read before the wait below, in which the pay for the win comes in; read later, it would
    // already contain the pay.
    const int beforePay = prefs::readInt("money");
    EXPECT_GT(beforePay, money);

    game->wait(3);
    EXPECT_GE(prefs::readInt("money"), beforePay + 20 + 20);
    hands.press(game, LevelInfo::WinButtons ? level_zones::race.menuAlone : level_zones::race.menu);
    EXPECT_TRUE(game->waitUntil([] { return scene::name() == sceneName::Garage; }, 5));
    EXPECT_EQ(prefs::readInt("Set1progress"), 2);
}

// The button stays down for two frames, and three more pass after it is let go, so that the caller
// finds the game after the click has had its effect.
void click(Session& game, Rect zone) {
    game->controls().fingerDown(Controls::mouse, zone.centre());
    game->frames(2);
    game->controls().fingerUp(Controls::mouse);
    game->frames(3);
}

// The condition of the wait doubles as the hook that plays. After 240 seconds the wait gives up
// without a word, and the caller notices by the status, which is not Won. The keys are lifted at
// the end, or those held last would reach into the next screen.
void playWhile(Session& game, const std::function<void(Controls&)>& eachFrame) {
    game->waitUntil(
        [&] {
            if (LevelInfo::playing())
                eachFrame(game->controls());
            return !LevelInfo::playing();
        },
        240);
    game->controls().liftAll();
}

void fightWithKeys(Session& game) {
    playtest::ShooterPlayer player;
    playWhile(game, [&](Controls& keys) {
        const auto intent = player.decide();
        walkByKeys(keys, intent.walk);
        // Set in each frame, whether true or false, so that a key goes up again as soon as the
        // player no longer wants it.
        keys.setKey(Key::Space, intent.fire);
        keys.setKey(Key::R, intent.reload);
        keys.setKey(Key::Digit1, intent.slot == 1);
        keys.setKey(Key::Digit2, intent.slot == 2);
    });
}

void driveWithKeys(Session& game) {
    playtest::Handling car;
    playtest::Manoeuvre manoeuvre;
    // Left at its default seed, so that the choices do not differ by the dice from run to run.
    std::minstd_rand dice;
    int frame = 0;
    playWhile(game, [&](Controls& keys) {
        car.feelPlayersCar();
        // A new choice falls in frames 0, 6, 12 and so on; in between, the last one is carried on
        // and grows older by each frame's time.
        if (frame++ % 6 == 0)
            manoeuvre = playtest::chooseManoeuvre(car, playtest::lookAtRoad(game->runtime()), manoeuvre, dice);
        const int steering = car.steeringFor(manoeuvre.laneIn(0));
        walkByKeys(keys, {static_cast<float>(-steering), static_cast<float>(manoeuvre.pedalIn(0))});
        // The model of the car is given the same steering and pedal as the keys, and the manoeuvre
        // ages only after both have read it.
        car.drive(steering, manoeuvre.pedalIn(0), time::frame());
        manoeuvre.age(time::frame());
    });
}

} // namespace

TEST(FirstLevel, AFreshInstallGetsThroughItByTouchAlone) {
    const auto autoplay = [](Session& game) { playtest::autoplay(*game, 240); };
    playFirstLevel({[](Session& game, Rect zone) { game->tap(zone); }, autoplay, autoplay});
}

TEST(FirstLevel, AFreshInstallGetsThroughItWithKeysAndMouse) {
    playFirstLevel({click, fightWithKeys, driveWithKeys});
}
