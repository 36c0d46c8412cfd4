/*
 * Runs short engine sessions frame by frame and checks what becomes of objects in them: the order
 * of their callbacks, hiding, destruction, scene loads, transforms and shared state, with number
 * helpers at the end. Where order matters, probe callbacks append to one string, and comparing the
 * whole string catches a callback that is missing, extra or out of place. Outside a scene's own
 * build function, the session has to be launched before anything is created, as the objects go
 * into its scene.
 */
#include "support/probe.h"
#include "support/session.h"

using namespace engine;

namespace {

/// Appends "<name>.<callback> " to the log for every callback.
Probe& logged(Object& object, std::string& log) {
    Probe& probe = object.add<Probe>();
    const auto note = [&](const char* what) {
        // The entry is put together here, while the probe is set up, so the callback no longer
        // needs the object. The log is held by reference and has to outlive the probe.
        return [&log, entry = object.name() + '.' + what + ' '] { log += entry; };
    };
    probe.wake = note("wake");
    probe.enable = note("enable");
    probe.disable = note("disable");
    probe.start = note("start");
    probe.step = note("step");
    probe.frame = note("frame");
    probe.lateFrame = note("late");
    probe.gui = note("gui");
    return probe;
}

// At 50 frames a second a frame lasts 0.02 s, which the waits in the tests below are reckoned
// with.
Session emptyScene(int fps = 50) {
    return Session::of([] {}, {.fps = fps});
}

TEST(Objects, CallbacksComeInPhasesAndInCreationOrder) {
    std::string log;
    Session game(Game{.scenes = {{"Empty", [] {}},
                                 {"Pair",
                                  [&] {
                                      // Made first but given its probe last: the expected log
                                      // still puts a before b, so the order is that of the objects
                                      // and not of their components.
                                      Object& a = create("a");
                                      logged(create("b"), log);
                                      logged(a, log);
                                      logged(create("hidden").hide(), log);
                                      // Stands before a.wake in the log, which shows that waking
                                      // waits until the whole scene is built.
                                      log += "built ";
                                  }}}},
                 {}, {.fps = 50});
    scene::load("Pair");
    // The gui callback comes twice in a frame, so the two gui rounds in the log belong to one
    // frame; the other frame goes to the load.
    game->frames(2);
    EXPECT_EQ(log, "built a.wake a.enable b.wake b.enable a.start b.start a.step b.step a.frame b.frame "
                   "a.late b.late a.gui b.gui a.gui b.gui ");
}

TEST(Objects, ASpawnedCopyWakesAtOnceAndStartsLater) {
    std::string log;
    Session game = emptyScene();
    Probe& spawner = create("spawner").add<Probe>();
    spawner.frame = [&] {
        // Spawning in the middle of the frame phase wakes the copy inside the call, before
        // "spawned" is logged. Its start follows later in the same frame, in time for late and gui
        // but with no frame callback of its own.
        spawn({"copy", [&](Object& copy) { logged(copy, log); }}, {});
        log += "spawned ";
        spawner.remove();
    };
    game->frames(1);
    EXPECT_EQ(log, "copy.wake copy.enable spawned copy.start copy.late copy.gui copy.gui ");
}

TEST(Objects, OneThatHidesOnWakingDoesNotStart) {
    std::string log;
    Session game = Session::of([&] {
        Object& shy = create("shy");
        // Replaces the logging wake, so an empty log means that enable, disable and start all
        // stayed away.
        logged(shy, log).wake = [&] { shy.hide(); };
    });
    EXPECT_EQ(log, "");
}

TEST(Objects, TheParentChainSwitchesCallbacksAndSearches) {
    std::string log;
    Session game = emptyScene();
    Object& parent = create("parent");
    Object& child = parent.addChild("middle").addChild("child").setTag("Thing");
    logged(child, log).enable = [&] { log += "on "; };

    // Adding the probe has already called enable, which would otherwise stand in the compared log.
    log.clear();
    parent.hide();
    EXPECT_EQ(findNamed("child"), nullptr);
    EXPECT_TRUE(findAllTagged("Thing").empty());
    EXPECT_THROW(requireNamed("child"), Error);
    parent.show();
    EXPECT_EQ(findTagged("Thing"), &child);
    EXPECT_EQ(log, "child.disable on ");
}

TEST(Objects, DestructionWaitsForTheFramesEndAndEmptiesHandles) {
    Session game = emptyScene();
    Object& parent = create("parent");
    const Ref<Object> child = parent.addChild("child");
    const Ref<Probe> probe = child->add<Probe>();
    bool seenLate = false;
    probe->frame = [&] {
        child->destroy();
        parent.destroy();
    };
    probe->lateFrame = [&] { seenLate = child && child->doomed(); };
    // Creating an object while others are being destroyed must work too, and the heir must outlive
    // the frame.
    probe->disable = [] { create("heir").add<Probe>(); };
    game->frames(1);

    EXPECT_TRUE(seenLate);
    // New objects may land at the old addresses, so a handle that went by address alone would seem
    // alive again.
    for (int n = 0; n < 10; ++n)
        create("takes the freed memory").add<Probe>();
    EXPECT_FALSE(child);
    EXPECT_FALSE(probe);
    EXPECT_THROW(child->name(), Error);
    EXPECT_NE(findNamed("heir"), nullptr);
}

TEST(Objects, AtTimeScaleZeroOnlyStepsAndGameTimersStop) {
    std::string log;
    Session game = emptyScene();
    const Ref<Object> timed = create("t");
    timed->destroyAfter(1);
    // Uses up 0.9 s of the timer's 1 s. The 2 s at scale zero must take nothing from the last 0.1
    // s, which then runs out within the 0.14 s below.
    game->wait(0.9);
    time::setScale(0);
    logged(*timed, log);
    game->wait(2);
    log.clear();
    game->frames(1);
    EXPECT_EQ(log, "t.frame t.late t.gui t.gui ");
    time::setScale(1);
    game->wait(0.14);
    EXPECT_FALSE(timed);
}

TEST(Objects, OnlyPersistentOnesSurviveALoad) {
    Session game = emptyScene();
    const Ref<Object> kept = create("kept");
    kept->persist();
    const Ref<Object> keptChild = kept->addChild("child");
    const Ref<Object> lost = create("lost");
    scene::reload();
    // The load is asked for but not yet done; it happens in the frame that follows.
    EXPECT_TRUE(scene::loading());
    game->frames(1);
    EXPECT_TRUE(kept && keptChild);
    EXPECT_FALSE(lost);
}

TEST(Objects, TransformsAreAffineAndSurviveANewParent) {
    Session game = emptyScene();
    Object& stretched = create("stretched", {1, 0}).setLocalScale({2, 1});
    Object& tip = stretched.addChild("turned", {1, 0}, -270).addChild("tip", {1, -1});
    // The turn of -270 equals 90 and takes {1, -1} to {1, 1}; the offset {1, 0} makes it {2, 1},
    // the stretch {4, 1}, and the outer position {5, 1}.
    EXPECT_EQ(tip.position(), (Vec2{5, 1}));
    EXPECT_EQ(tip.angle(), 90);

    tip.setParent(&create("other", {-3, 2}, 30).setOrder(7));
    EXPECT_LT(distance(tip.position(), {5, 1}), 1e-5);
    EXPECT_NEAR(tip.angle(), 90, 1e-4);
    EXPECT_EQ(tip.order(), 0);
    // Angles are read back from 0 up to 360, so -10 comes out as 350.
    EXPECT_EQ(tip.setParent(nullptr).setAngle(-10).angle(), 350);
}

TEST(Objects, SharedStateStartsAfreshWithEachLaunch) {
    static int& counter = shared(3);
    Session game = emptyScene();
    counter = 9;
    game.relaunch();
    EXPECT_EQ(counter, 3);
}

TEST(Numbers, RangesLeaveOutTheirSecondBoundAndTiesRoundToEven) {
    std::set<int> rising, falling;
    for (int n = 0; n < 200; ++n) {
        rising.insert(random::integer(1, 4));
        // With the bounds the other way round the first still counts and the second does not: -85,
        // -86 and -87. Over 200 draws from three values, missing one by chance is out of the
        // question.
        falling.insert(random::integer(-85, -88));
    }
    EXPECT_EQ(rising, (std::set{1, 2, 3}));
    EXPECT_EQ(falling, (std::set{-87, -86, -85}));
    EXPECT_EQ(roundToInt(52.5), 52);
    EXPECT_EQ(roundToInt(53.5), 54);
    // Too low for an int, where a plain cast would be undefined, so the result has to stop at the
    // lowest int.
    EXPECT_EQ(floorToInt(-1e30), std::numeric_limits<int>::min());
}

} // namespace
