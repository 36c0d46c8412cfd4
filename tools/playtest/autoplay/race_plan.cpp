#include "playtest/autoplay/race_plan.h"

#include "profile/main_menu.h"
#include "race/car/car.h"
#include "race/guns/car_shoot.h"
#include "scenes/race/road.h"

#include <algorithm>

using namespace engine;

namespace playtest {
namespace {

constexpr float carDrag = 30;
/// How fast steering force builds up and dies away, per second.
constexpr float buildUp = 150;
constexpr float dieAway = 130;
/// Seconds by which the body trails the forces on it.
constexpr float lag = 0.045f;

constexpr float tick = 0.04f;
constexpr int ticksAhead = 40;
/// A pedal is imagined held for only this long.
constexpr int pedalTicks = 10;
constexpr int lanesEachSide = 8;

/// Far enough back to see things coming, with room left to brake.
constexpr float favouritePlace = -2.5f;
/// A miss by less than this still counts for part of a hit.
constexpr float safetyMargin = 0.28f;
/// About how fast a barrel or a rocket comes down the screen.
constexpr float closingSpeed = 6;
/// The worth, in hit points, of a second with the gun on an ordinary target.
constexpr float aimWorth = 3;

/// How far apart the two are; 0 or less when they touch.
float gapBetween(const Handling& car, const Sighting& thing, float seconds) {
    const Vec2 way = thing.positionIn(seconds) - car.position;
    // A fast thing is stretched over the way that it covers in a tick, or it would jump the car.
    const float smear = std::abs(thing.velocity.x) * tick / 2;
    return std::max(std::abs(way.x) - car.halfSize.x - thing.halfSize.x - smear,
                    std::abs(way.y) - car.halfSize.y - thing.halfSize.y);
}

/// From 0 to 1: how much of a thing's harm or worth the car gets at that gap.
float shareAt(float gap, const Sighting& thing) {
    if (thing.harm < 0)
        return gap < -0.08f ? 1 : 0.5f * clamp01(1 - gap / 2.5f);
    // A glancing blow counts for less than a square one, so there is always a better way to steer.
    return gap <= 0 ? 1 - gap : 0.5f * clamp01(1 - gap / safetyMargin);
}

float aimAt(const Handling& car, const Sighting& thing, float seconds) {
    const Vec2 place = thing.positionIn(seconds);
    if (place.x < car.position.x + car.halfSize.x || place.x > 3.8f)
        return 0;
    return thing.quarry * clamp01(1 - std::abs(place.y - car.position.y) / (thing.halfSize.y + 0.25f));
}

/// Whatever a vehicle drops or fires comes straight back, and close behind it there is no time to dodge.
float tailgating(const Handling& car, const Sighting& thing, float seconds) {
    const Vec2 way = thing.positionIn(seconds) - car.position;
    const float overlap = car.halfSize.y + thing.halfSize.y + 0.1f - std::abs(way.y);
    if (way.x < 0 || overlap < 0)
        return 0;
    const float dodgeSeconds = 0.25f + overlap / (car.instantSpeed + car.mostBuiltUp);
    return thing.wake * clamp01(1 - (way.x - car.halfSize.x - thing.halfSize.x) / (closingSpeed * dodgeSeconds));
}

/// In hit points.
float costOf(Manoeuvre plan, Handling car, std::span<const Sighting> road, float widestLane) {
    std::vector<float> shares(road.size());
    // A pedal is pressed only for a reason.
    float cost = plan.pedal ? 0.25f : 0;
    for (int n = 1; n <= ticksAhead; ++n) {
        const float seconds = static_cast<float>(n) * tick;
        // What is further off is less certain, and there is time to think again.
        const float certainty = 1 - 0.5f * static_cast<float>(n) / ticksAhead;
        car.drive(car.steeringFor(plan.lane), n <= pedalTicks ? plan.pedal : 0, tick);

        float aim = 0;
        for (std::size_t i = 0; i < road.size(); ++i) {
            shares[i] = std::max(shares[i], certainty * shareAt(gapBetween(car, road[i], seconds), road[i]));
            aim = std::max(aim, aimAt(car, road[i], seconds));
            cost += certainty * tailgating(car, road[i], seconds) * tick;
        }
        if (CarShoot::currentBK > 0)
            cost -= aimWorth * aim * tick;
        if (std::abs(car.position.y) > widestLane + 0.05f)
            cost += 6 * tick;
    }
    for (std::size_t i = 0; i < road.size(); ++i)
        cost += shares[i] * road[i].harm;
    return cost + 0.7f * std::abs(car.position.x - favouritePlace) + 0.3f * std::abs(car.position.y);
}

} // namespace

void Handling::feelPlayersCar() {
    const Object& object = requireNamed("Car");
    const Car& car = object.get<Car>();
    const Body& body = object.get<Body>();
    position = object.position() - requireNamed("Main Camera").position();
    halfSize = object.get<Collider>().bounds().size() / 2;
    speedPerForce = MainMenu::bon6 * Car::SuperControl / (carDrag * body.mass());
    instantSpeed = static_cast<float>(Car::Control) * speedPerForce;
    mostBuiltUp = car.Inerc * speedPerForce;
    throttleSpeed = static_cast<float>(car.Speed) * speedPerForce;
    sidewaysSpeed = body.velocity().y;
}

int Handling::steeringFor(float lane) const {
    const float slide = builtUp * std::abs(builtUp) / (2 * dieAway * speedPerForce);
    const float miss = lane - (position.y + slide + sidewaysSpeed * lag);
    return miss > 0.05f ? 1 : miss < -0.05f ? -1 : 0;
}

void Handling::drive(int steering, int pedal, float seconds) {
    const float side = static_cast<float>(steering);
    const float change = (steering ? buildUp : dieAway) * speedPerForce * seconds;
    builtUp += std::clamp(side * mostBuiltUp - builtUp, -change, change);
    sidewaysSpeed = blend(sidewaysSpeed, side * instantSpeed + builtUp, seconds / (seconds + lag));
    position.y += sidewaysSpeed * seconds;

    const float forward = pedal > 0 ? throttleSpeed : pedal < 0 ? -1.6f * throttleSpeed : 0;
    position.x = std::clamp(position.x + forward * seconds, std::min(position.x, -3.4f + halfSize.x), 2.9f);
}

Manoeuvre chooseManoeuvre(const Handling& car, std::span<const Sighting> road, Manoeuvre current) {
    const float widestLane = scenes::safeHalfWidth() - car.halfSize.y - 0.08f;
    Manoeuvre best = current;
    // A change of mind has to be worth something, or the car would dither between two good lanes.
    float lowestCost = costOf(current, car, road, widestLane) - 0.1f;
    for (const int pedal : {0, -1, 1}) {
        for (int lane = -lanesEachSide; lane <= lanesEachSide; ++lane) {
            const Manoeuvre plan{widestLane * static_cast<float>(lane) / lanesEachSide, pedal};
            if (const float cost = costOf(plan, car, road, widestLane); cost < lowestCost) {
                best = plan;
                lowestCost = cost;
            }
        }
    }
    return best;
}

} // namespace playtest
