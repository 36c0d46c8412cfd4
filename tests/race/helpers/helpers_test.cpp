/*
 * Tests small components that show, hide, fade, swing or delete an object over time. The fixture
 * runs a bare session with a camera at x = 10 and one object with a sprite; a test adds a
 * component, lets time pass and reads the object's activity, alpha, angle or existence.
 */
#include "race/helpers/blinking.h"
#include "race/helpers/deactivator.h"
#include "race/helpers/delete.h"
#include "race/helpers/fadik.h"
#include "race/helpers/pulsing.h"
#include "race/helpers/shaking.h"
#include "race/helpers/switcher.h"
#include "race/level/fade.h"
#include "support/session.h"

using namespace engine;

namespace {

class Helpers : public testing::Test {
protected:
    // Declared first, so the session exists before the thing is created in it.
    Session game = Session::of([] { create("Camera", {10, 0}).setTag("MainCamera").add<Camera>(3.f); });
    Ref<Object> thing = create("thing");
    Ref<Sprite> sprite = thing->add<Sprite>(Picture::solid());

    /// Whether the thing is active at each of these moments, as a row of '#' and '.'.
    std::string watch(int moments, double secondsApart) {
        std::string seen;
        // Half a step of offset puts the samples between the changes: with one second apart they
        // fall at 0.5, 1.5, 2.5 and so on, never on a switch.
        game->wait(secondsApart / 2);
        for (int i = 0; i < moments; ++i) {
            seen += thing->active() ? '#' : '.';
            game->wait(secondsApart);
        }
        return seen;
    }
};

TEST_F(Helpers, BlinkerTogglesAtOnceAndThenEvenly) {
    create("blinker").add<Blinking>(*thing, 1.f);
    EXPECT_EQ(watch(4, 1), ".#.#");
}

TEST_F(Helpers, SwitcherKeepsItsTwoPeriods) {
    // The thing starts hidden, yet the first sample finds it active: it is shown at once for 2
    // seconds and then hidden for 1.
    create("switcher").add<switcher>(thing->hide(), 2.f, 1.f);
    EXPECT_EQ(watch(6, 1), "##.##.");
}

TEST_F(Helpers, DeactivatorCountsAfreshAtEveryShowing) {
    thing->add<deactivator>(2.f);
    EXPECT_EQ(watch(3, 1), "##.");
    thing->show();
    EXPECT_EQ(watch(3, 1), "##.");
}

TEST_F(Helpers, PulseGoesOnWhileTimeStands) {
    // Game time stands still, so the pulse has to run on real time. From 0.2 to 0.8 at 0.6 a
    // second takes one second, and the way back another.
    time::setScale(0);
    thing->add<Pulsing>(0.6f, 0.2f, 0.8f);
    game->wait(1);
    EXPECT_NEAR(sprite->color.a, 0.8f, 0.03f);
    game->wait(1);
    EXPECT_NEAR(sprite->color.a, 0.2f, 0.03f);
}

TEST_F(Helpers, FadeOutWaitsThenDestroys) {
    // A partly clear sprite is made opaque during the wait, so the fade starts from 1.
    sprite->color.a = 0.3f;
    thing->add<fadik>(*sprite, 1.f);
    game->wait(0.9);
    EXPECT_EQ(sprite->color.a, 1);
    game->wait(0.6);
    EXPECT_NEAR(sprite->color.a, 0.5f, 0.04f);
    game->wait(0.6);
    EXPECT_FALSE(thing);
}

TEST_F(Helpers, PendulumOvershootsBothWaysButStaysBounded) {
    thing->add<shaking>(10.f, 30.f, 60.f, 90.f);
    float lowest = 90, highest = 90;
    for (int frame = 0; frame < 1200; ++frame) {
        game->frames(1);
        lowest = std::min(lowest, thing->angle());
        highest = std::max(highest, thing->angle());
    }
    // Braking from 30 degrees a second takes another 7.5 degrees.
    EXPECT_NEAR(highest, 107.5f, 1.5f);
    EXPECT_NEAR(lowest, 72.5f, 1.5f);
}

TEST_F(Helpers, DeleteClearsWhatIsOutOfRangeOrTime) {
    const struct {
        Delete::When when;
        float ahead;
        bool gone;
    } cases[] = {
        {{}, -3.9f, false},
        {{}, -4.1f, true},
        {{}, 9, false},
        {{.down = false}, -9, false},
        {{.downbull = true}, -3.1f, true},
        {{.up = true}, 3.7f, false},
        {{.up = true}, 3.9f, true},
        {{.timer = 0.1f}, 0, true},
    };
    for (const auto& c : cases) {
        // Positions are relative to the camera at 10, so an offset of -4.1 lies at 5.9.
        const Ref<Object> piece = create("piece", {10 + c.ahead, 0});
        piece->add<Delete>(c.when);
        game->wait(0.2);
        EXPECT_EQ(!piece, c.gone) << c.ahead;
    }
}

TEST_F(Helpers, FadeInHoldsForItsPauseAndUntilItsLevelPassesZero) {
    // The level climbs by 100 a second after a pause of 1, so it passes zero at 2 seconds; at 2.5
    // it is 50, an alpha of 0.5.
    FADE::B = -100;
    FADE::pause = 1;
    thing->add<FADE>(*sprite, 100.f);
    game->wait(1.9);
    EXPECT_EQ(sprite->color.a, 0);
    game->wait(0.6);
    EXPECT_NEAR(sprite->color.a, 0.5f, 0.04f);
    game->wait(1);
    EXPECT_EQ(sprite->color.a, 1);
}

} // namespace
