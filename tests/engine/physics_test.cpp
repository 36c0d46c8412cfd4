/*
 * Drives bodies, colliders and rays through real sessions and checks velocities, contacts and hits
 * against figures worked out by hand. Contacts reach the tests through probes that append to the
 * fixture's log, so the order and number of reports can be compared as text. Objects are placed
 * first, frames are run to let physics act, and the results are read afterwards; several ray tests
 * run no frame at all, to show that a ray sees objects as they stand now.
 */
#include "support/probe.h"
#include "support/session.h"

using namespace engine;

namespace {

class Physics : public testing::Test {
protected:
    static Object& wall(std::string_view name, Vec2 position, Vec2 size) {
        Object& object = create(name, position);
        object.add<Collider>(Shape::box(size));
        return object;
    }
    static Object& ball(std::string_view name, Vec2 position, Body::Settings settings = {}) {
        Object& object = create(name, position);
        object.add<Body>(settings);
        object.add<Collider>(Shape::circle(0.2f));
        return object;
    }
    /// Notes each contact that begins as "<own name><<other's name> ".
    Probe& listen(Object& object) {
        Probe& probe = object.add<Probe>();
        probe.trigger = [&](Object& other) { log += object.name() + '<' + other.name() + ' '; };
        probe.collision = [&](const Collision& c) {
            // The two names differ when the collider sits on a child: the first is the object hit
            // as a whole, the second the one that carries the collider, as in "foe<car/blade ".
            log += object.name() + '<' + c.other.name() + '/' + c.otherCollider.object().name() + ' ';
        };
        return probe;
    }

    // Declared before the session and so destroyed after it, which keeps it alive for probes that
    // still write while the session ends.
    std::string log;
    Session game = Session::of([] {}, {.fps = 50});
};

TEST_F(Physics, ForcesAddUpAndDragSetsTheTopSpeed) {
    Body& free = ball("free", {}, {.mass = 2}).get<Body>();
    // The forces add up to 100 and act for one step of 0.02 s: 100 * 0.02 / 2 = 1. Had they lasted
    // the whole second, the speed would be 50.
    free.addForce({60, 0});
    free.addForce({40, 0});
    Body& dragged = ball("dragged", {0, 5}, {.mass = 0.24f, .drag = 30}).get<Body>();
    // The mass cancels out, leaving an acceleration of 120 * 1.6 = 192, and the speed settles
    // where drag balances it: 192 / 30 = 6.4. Adding 3.84 each step and then multiplying by 1 - 30
    // * 0.02 would settle at 2.56 instead.
    dragged.object().add<Probe>().step = [&] { dragged.addForce({120 * 1.6f * 0.24f, 0}); };
    game->wait(1);
    EXPECT_NEAR(free.velocity().x, 1, 1e-5);
    EXPECT_NEAR(dragged.velocity().x, 6.4, 1e-3);
}

TEST_F(Physics, AFastTriggerMeetsThinWallsAndOtherTriggersInOrder) {
    // Made before the near wall although it is met later, so the expected order can come from the
    // path alone.
    wall("far", {1.6f, 0}, {0.02f, 1});
    wall("near", {1.2f, 0}, {0.02f, 1});
    create("zone", {2.5f, 0}).add<Collider>(Shape::circle(0.02f), Contact::Trigger);
    Object& shot = create("shot");
    shot.add<Collider>(Shape::circle(0.02f), Contact::Trigger);
    // From 0.97 to 1.94 the shot passes both walls in one frame without ever resting on either, so
    // they are found only if the way between is swept.
    listen(shot).frame = [&] { shot.setPosition(shot.position() + Vec2{0.97f, 0}); };
    game->frames(5);
    EXPECT_EQ(log, "shot<near shot<far shot<zone ");

    shot.get<Probe>().frame = {};
    game->frames(1);
    // The second jump crosses x = 1.6 and 1.2 at a height of 0.3, well within walls that reach up
    // to 0.5. A sweep would log both again.
    shot.jumpTo({2.4f, 0.3f}).jumpTo({0.5f, 0.3f});
    game->frames(1);
    EXPECT_EQ(log, "shot<near shot<far shot<zone ") << "a jump sweeps nothing";
}

TEST_F(Physics, AChildColliderReportsToItselfAndToItsBody) {
    Object& car = create("car");
    car.add<Body>(Body::Settings{}).setVelocity({2, 0});
    Object& blade = car.addChild("blade", {0.5f, 0});
    blade.add<Collider>(Shape::box({0.2f, 0.2f}));
    Object& pickup = create("pickup", {0.8f, 0});
    // With no body above it, the pickup hears of the blade that touched it and not of the car.
    pickup.add<Collider>(Shape::circle(0.05f), Contact::Trigger);
    for (Object* object : {&car, &blade, &pickup, &ball("foe", {1.5f, 0})})
        listen(*object);
    game->wait(1);

    // The order of these reports is left open. Each expected entry is cut out once, so a report
    // that came twice, or one not listed, remains and fails the last check.
    for (const char* entry :
         {"pickup<blade ", "blade<pickup ", "car<pickup ", "blade<foe/foe ", "car<foe/foe ", "foe<car/blade "}) {
        ASSERT_NE(log.find(entry), std::string::npos) << entry << " in " << log;
        log.erase(log.find(entry), std::string_view(entry).size());
    }
    EXPECT_EQ(log, "");
}

TEST_F(Physics, APickUpPaysOnceAndBothSidesHearOfIt) {
    Object& coin = create("coin");
    coin.add<Collider>(Shape::circle(1), Contact::Trigger);
    // Both balls overlap the coin from the start. Once the first contact has doomed it, the second
    // ball must hear nothing, though the first is still told.
    coin.add<Probe>().trigger = [&](Object&) { coin.destroy(); };
    listen(ball("first", {-0.5f, 0}));
    listen(ball("second", {0.5f, 0}));
    game->frames(3);
    EXPECT_EQ(log, "first<coin ");
}

TEST_F(Physics, StayComesOnEveryStepEvenAtRestAndWhileTurned) {
    // The wall's left side is at 0.69 - 0.5 = 0.19, which is 0.01 inside the ball's radius of 0.2,
    // so the two touch from the beginning.
    wall("wall", {0.69f, 0}, {1, 1});
    create("zone").add<Collider>(Shape::circle(0.1f), Contact::Trigger);
    Object& resting = ball("resting", {});
    Probe& probe = listen(resting);
    int touches = 0, overlaps = 0;
    probe.step = [&] { resting.get<Body>().addForce({1, 0}); };
    // Turning a round body by hand must not end the contact and begin it anew, which would cost a
    // stay.
    probe.frame = [&] { resting.setAngle(resting.angle() + 7); };
    probe.collisionStay = [&](const Collision&) { ++touches; };
    probe.triggerStay = [&](Object&) { ++overlaps; };
    // One frame more than the stays expected, since a contact has to begin before it can last.
    game->frames(201);
    EXPECT_EQ(touches, 200);
    EXPECT_EQ(overlaps, 200);
}

TEST_F(Physics, SeparatedLayersPassThroughEachOther) {
    physics::separateLayers(3, 0);
    wall("wall", {1, 0}, {0.2f, 1});
    Object& ghost = ball("ghost", {}).setLayer(3);
    // At this speed the ghost is at 2 after a second; a wall that held it would stop it near 0.9 -
    // 0.2 = 0.7.
    ghost.get<Body>().setVelocity({2, 0});
    game->wait(1);
    EXPECT_NEAR(ghost.x(), 2, 0.01);
}

TEST_F(Physics, RaysHitWhatTheyStartInAndListTheNearestFirst) {
    wall("wall", {3, 0}, {0.2f, 1});
    ball("neighbour", {0.1f, 0}).setLayer(9);
    ball("caster", {}).setLayer(9);
    Object& hero = ball("hero", {5, 5}).setLayer(10);
    // No frame runs between this move and the rays, which must find the hero here and not at {5,
    // 5}.
    hero.setPosition({2, 0});

    // The mask 513 is 1 + 512, layers 0 and 9, so the hero on layer 10 is not listed. The
    // neighbour was made before the caster and also covers the start, yet the caster comes first.
    for (const RayHit& hit : physics::castRayAll({}, {7, 0}, 10, 513))
        log += hit.object->name() + ' ';
    EXPECT_EQ(log, "caster neighbour wall ");
    for (const float length : {10.f, 0.f}) {
        const auto first = physics::castRay({}, {7, 0}, length, 513);
        ASSERT_TRUE(first);
        EXPECT_EQ(first->object->name(), "caster") << "a ray of " << length;
    }
    // The mask 1025 is 1 + 1024, layers 0 and 10, which lets the ray pass the two balls around its
    // start. It meets the hero at 2 - 0.2 = 1.8, just beyond the 1.7 tried last.
    const auto sight = physics::castRay({}, {1, 0}, 5, 1025);
    ASSERT_TRUE(sight);
    EXPECT_EQ(sight->object, &hero);
    EXPECT_NEAR(sight->distance, 1.8, 1e-4);
    EXPECT_FALSE(physics::castRay({}, {1, 0}, 1.7f, 1025));
}

TEST(Motion, WhatAStepMovesIsDrawnSmoothlyWithItsFollowers) {
    Session game = Session::of([] {}, {.fps = 144});
    Object& runner = create("runner");
    runner.add<Body>(Body::Settings{}).setVelocity({3, 0});
    Object& marker = create("marker");
    Probe& probe = marker.add<Probe>();
    // Turning the runner by hand in each frame must not disturb the smoothing of its position.
    probe.frame = [&] { runner.setAngle(runner.angle() + 1); };
    probe.lateFrame = [&] { marker.follow(runner, {0, 1}); };
    game->frames(10);

    for (int n = 0; n < 20; ++n) {
        const float before = runner.drawnTransform().origin.x;
        game->frames(1);
        // At 3 units a second the picture has to move about 0.0208 in each frame, however the
        // steps fall between the frames.
        EXPECT_NEAR(runner.drawnTransform().origin.x - before, 3.0 / 144, 1e-4);
        EXPECT_NEAR(marker.drawnTransform().origin.x, runner.drawnTransform().origin.x, 1e-5);
    }
    // A jump shows at once, with no gliding from the old place.
    EXPECT_EQ(runner.jumpTo({-1, 0}).drawnTransform().origin, (Vec2{-1, 0}));
}

} // namespace

TEST_F(Physics, RaysFindCollidersWhereverTheyHaveGoneAndOnlyOnTheLayerTheyAreOn) {
    ball("rolled", {}).get<Body>().setVelocity({2, 0});
    Object& put = wall("put", {0, 5}, {0.2f, 0.2f});
    Object& thrown = ball("thrown", {0, 10});
    Object& relayered = wall("relayered", {2, 15}, {0.2f, 0.2f});
    Object& gone = wall("gone", {2, 20}, {0.2f, 0.2f});
    game->wait(1);
    put.setPosition({2, 5});
    thrown.setPosition({2, 10});
    relayered.setLayer(4);
    gone.destroy();
    // Destruction waits for the end of a frame, so without this one the object would still be
    // there for its ray.
    game->frames(1);

    // The rays start at x = 1 and run to 5, past the places at x = 0 where some objects began, and
    // lie 5 apart so that each can meet one object. The layer 0 mask must miss the relayered wall,
    // which its new layer's mask finds.
    const struct {
        Vec2 from;
        LayerMask mask;
        std::string seen;
    } rays[] = {
        {{1, 0}, allLayers, "rolled"},  {{1, 5}, allLayers, "put"}, {{1, 10}, allLayers, "thrown"}, {{1, 15}, 1, ""},
        {{1, 15}, 1 << 4, "relayered"}, {{1, 20}, allLayers, ""},
    };
    for (const auto& ray : rays) {
        const auto hit = physics::castRay(ray.from, {1, 0}, 4, ray.mask);
        EXPECT_EQ(hit ? hit->object->name() : "", ray.seen) << "from " << ray.from.y;
    }
}

TEST_F(Physics, ARayFromInsideACrowdHitsItsCasterFirst) {
    // The diagonal spots are 0.17 from the middle, less than the radius of 0.2, so all eight balls
    // cover the ray's start. The caster is made last, and no frame runs that could push the crowd
    // apart.
    for (const Vec2 spot : {Vec2{0.1f, 0}, Vec2{-0.1f, 0}, Vec2{0, 0.1f}, Vec2{0, -0.1f}, Vec2{0.12f, 0.12f},
                            Vec2{-0.12f, -0.12f}, Vec2{0.12f, -0.12f}, Vec2{-0.12f, 0.12f}})
        ball("neighbour", spot);
    ball("caster", {});
    for (const Vec2 way : {Vec2{1, 0}, Vec2{0, 1}, Vec2{-1, -1}}) {
        const auto first = physics::castRay({}, way, 3);
        ASSERT_TRUE(first);
        EXPECT_EQ(first->object->name(), "caster") << way.x << ", " << way.y;
    }
}
