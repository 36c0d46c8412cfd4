/*
 * Feeds fingers, keys, window shapes and adverts through a test session and checks what the game
 * sees of them. The button tests gather a letter for each press in a string, so both count and
 * order show; the advert tests log their callbacks in the same way.
 */
#include "support/probe.h"
#include "support/session.h"

using namespace engine;

namespace {

constexpr Rect left{0, 0, 0.6f, 1};
// Overlaps the left button between 0.4 and 0.6, so a tap at 0.5 lies in both.
constexpr Rect right{0.4f, 0, 0.6f, 1};

class Gui : public testing::Test {
protected:
    Gui() {
        create("buttons").add<Probe>().gui = [this] {
            // While not shown the button is not even called, since && stops short.
            taps += shown && gui::button(left, group) ? "L" : "";
            taps += gui::button(right) ? "R" : "";
        };
    }
    /// A finger that lands, and lifts somewhere after `meanwhile`.
    void drag(
        Vec2 from, Vec2 to, const std::function<void()>& meanwhile = [] {}) {
        game->controls().fingerDown(1, from);
        game->frames(2);
        meanwhile();
        game->controls().fingerMove(1, to);
        game->frames(2);
        game->controls().fingerUp(1);
        game->frames(2);
    }

    // Initialised before the constructor's body runs, which needs a session to create the buttons
    // in.
    Session game = Session::of([] {});
    std::string taps;
    std::string group;
    bool shown = true;
};

TEST_F(Gui, ATapCountsOnceAndGoesToTheFirstButtonTested) {
    game->tap(0.5f, 0.5f);
    game->tap(0.9f, 0.5f);
    // Quicker than a frame.
    game->controls().fingerDown(1, {0.1f, 0.5f});
    game->controls().fingerUp(1);
    game->frames(3);
    EXPECT_EQ(taps, "LRL");
}

TEST_F(Gui, OnlyTheButtonThatTheFingerLandedOnIsPressed) {
    constexpr Vec2 inLeft{0.1f, 0.5f};
    // Four ways for a press to fail: the finger slides off, the button's group changes beneath it,
    // the touch is lifted early, or the button appears only after the landing.
    drag(inLeft, {0.9f, 0.5f});
    drag(inLeft, inLeft, [&] { group = "the next screen"; });
    drag(inLeft, inLeft, [&] { game->controls().liftAll(); });
    shown = false;
    drag(inLeft, inLeft, [&] { shown = true; });
    game->swipe(playtest::Swipe::Up);
    EXPECT_EQ(taps, "");
}

TEST_F(Gui, AKeyStandsInForAFingerButPressesNoButton) {
    input::standInForFinger(Key::A, {0.1f, 0.2f});
    game->controls().setKey(Key::A, true);
    game->frames(1);
    ASSERT_EQ(input::touches().size(), 1u);
    EXPECT_EQ(input::touches()[0].position, (Vec2{0.1f, 0.2f}));
    EXPECT_TRUE(input::pressed(Key::A));

    game->controls().liftAll();
    game->frames(1);
    EXPECT_FALSE(input::held(Key::A));
    EXPECT_TRUE(input::touches()[0].ended());
    // The ended touch was there for one frame and is now gone.
    game->frames(1);
    EXPECT_TRUE(input::touches().empty());
    EXPECT_EQ(taps, "");
}

TEST(Screen, ThePictureKeepsWithinItsShapes) {
    const struct {
        Vec2 window;
        bool locked;
        Vec2 picture;
    } cases[] = {{{540, 1200}, false, {540, 1200}},
                 {{540, 1500}, false, {540, 1200}},
                 {{900, 960}, false, {540, 960}},
                 {{540, 1200}, true, {540, 960}}};
    // A window too tall is cut to 9:20 and one too wide to 9:16: 540 by 1500 gives a height of
    // 1200, and 900 by 960 a width of 540. Once locked, 540 by 1200 shrinks to 960 high.
    for (const auto& c : cases) {
        Session game = Session::of([] {}, {.size = c.window});
        if (c.locked)
            screen::lockShape();
        EXPECT_EQ(screen::width(), c.picture.x);
        EXPECT_EQ(screen::height(), c.picture.y);
        screen::setOrientation(Orientation::Landscape);
        EXPECT_EQ(screen::width(), c.picture.y);
    }
}

class Adverts : public testing::Test {
protected:
    Adverts() {
        advert.onEarned([this] { postToMainLoop([this] { log += "earned "; }); });
        advert.onClosed([this] { postToMainLoop([this] { log += "closed "; }); });
        advert.load({});
    }

    Session game = Session::of([] {});
    RewardedAdvert advert{"unit"};
    std::string log;
};

TEST_F(Adverts, OneLoadsOnlyWithANetworkAndHoldsTheGameForFiveSeconds) {
    game->setNetwork(false);
    game->wait(3);
    advert.show();
    EXPECT_FALSE(game->runtime().advertShowing());

    game->setNetwork(true);
    // Nothing calls load again: the request made without a network must be met once there is one.
    game->wait(1);
    advert.show();
    const double heldAt = time::game();
    // After 4.9 of the 5 seconds the countdown shows 1 and game time has not moved; 0.2 more goes
    // past the end.
    game->wait(4.9);
    EXPECT_TRUE(game.shows("1"));
    EXPECT_EQ(time::game(), heldAt);
    game->wait(0.2);
    EXPECT_EQ(log, "earned closed ");
    EXPECT_FALSE(advert.isLoaded());
}

TEST_F(Adverts, OneClosedEarlyEarnsNothing) {
    game->wait(1);
    advert.show();
    game->tap(0.95f, 0.03f);
    EXPECT_FALSE(game->runtime().advertShowing());
    EXPECT_EQ(log, "closed ");
}

} // namespace
