/*
 * Drives a car by simulated keys and touches, and checks the speed, wheel angle and particle
 * effects that follow. yardWith builds a small scene with a camera and a vehicle whose named
 * children carry the effects, and hands the settings under test to CarBehavior. Each test then
 * presses, waits and reads the component's fields. The stages run on from one another, so each
 * starts with the speed and steering that the last one left.
 */
#include "race/car/car_behavior.h"
#include "support/session.h"

using namespace engine;

namespace {

Session yardWith(DrivingSettings settings) {
    return Session::of([settings] {
        create("Camera").setTag("MainCamera").add<Camera>(3.f);
        Object& vehicle = create("Vehicle");
        vehicle.add<Body>(Body::Settings{.mass = 2, .drag = 3, .spinDrag = 20});
        vehicle.add<Collider>(Shape::box({2, 1}));
        // None of the effects plays by itself, so one found playing later was started by the
        // behaviour.
        for (const char* name : {"wheel L", "wheel R", "smokeLB", "smokeRB", "sledLB", "sledRB", "sledLF", "sledRF"})
            vehicle.addChild(name).add<Particles>(ParticleStyle{.rate = 10, .autoPlay = false});
        vehicle.add<CarBehavior>(settings);
    });
}

bool playing(const char* effect) {
    return requireNamed(effect).get<Particles>().playing();
}

} // namespace

TEST(CarBehavior, KeysDriveSteerBrakeAndReverse) {
    Session yard = yardWith({.OnlyKeyboard_setFalseToTouchControl = true,
                             .moveCamera = true,
                             .power1 = 2,
                             .min_power = -9,
                             .destabilization = 0.1f});
    const Object& vehicle = requireNamed("Vehicle");
    const CarBehavior& driver = vehicle.get<CarBehavior>();

    yard->controls().setKey(Key::W, true);
    yard->frames(3);
    EXPECT_TRUE(playing("smokeLB"));
    yard->wait(3);
    // Where 20 - 0.008 v² balances a drag of 3 v.
    EXPECT_NEAR(driver.speed, 6.55f, 0.05f);
    EXPECT_EQ(driver.speedometer, 33);
    EXPECT_FALSE(playing("smokeLB"));
    EXPECT_EQ(requireNamed("Camera").position(), vehicle.position());
    EXPECT_NEAR(requireNamed("Camera").z(), -8.98f, 0.02f);

    yard->controls().setKey(Key::A, true);
    yard->wait(0.7);
    EXPECT_GT(vehicle.get<Body>().spin(), 0);
    EXPECT_NEAR(turnBetween(0, requireNamed("wheel L").localAngle()), -65, 0.01f);
    EXPECT_TRUE(playing("sledLF"));

    // Lifting W and A first leaves S as the one key held, so the wheel can return to 0.
    yard->controls().liftAll();
    yard->controls().setKey(Key::S, true);
    yard->wait(3);
    EXPECT_EQ(driver.cursteer, 0);
    EXPECT_EQ(driver.gas_pedal, -9);
    // The pedal rests at min_power, and -9 balances a drag of 3 v at v = -9 / 3 = -3.
    EXPECT_NEAR(driver.speed, -3, 0.05f);
}

TEST(CarBehavior, ATankTurnsOnTheSpotByTouchAndCoastsToAStop) {
    Session yard = yardWith({.tankControl = true});
    const Object& tank = requireNamed("Vehicle");
    const CarBehavior& driver = tank.get<CarBehavior>();

    yard->controls().fingerDown(0, CarBehavior::rightZone.centre());
    yard->wait(0.3);
    EXPECT_LT(tank.get<Body>().spin(), -10);
    // Steering alone turns the tank and adds no forward speed.
    EXPECT_EQ(driver.speed, 0);

    // Letting go of the wheel does not let go of the gas.
    yard->controls().fingerDown(1, CarBehavior::gasZone.centre());
    yard->frames(2);
    yard->controls().fingerUp(0);
    yard->wait(2);
    EXPECT_EQ(driver.cursteer, 0);
    EXPECT_GT(driver.speed, 3);

    yard->controls().fingerUp(1);
    yard->wait(3);
    EXPECT_EQ(driver.gas_pedal, 0);
    EXPECT_LT(driver.speed, 0.05f);
}
