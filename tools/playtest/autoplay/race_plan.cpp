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

constexpr float tick = 0.05f;
constexpr int ticksAhead = 36;
constexpr int lanesEachSide = 5;
/// How many manoeuvres are made up at each look, besides simply taking each lane.
constexpr int whims = 24;

/// Where the car's tail can drop back to.
constexpr float rearLimit = -3.4f;
/// It keeps far enough back to see things coming, with this much left to brake in.
constexpr float brakingRoom = 0.55f;
/// A miss by less than this still counts for part of a hit.
constexpr float safetyMargin = 0.28f;
/// About how fast a barrel or a rocket comes down the screen.
constexpr float closingSpeed = 6;
/// The worth, in hit points, of a second with the gun on an ordinary target.
constexpr float aimWorth = 3;

/// From 0 to 1: how much of a thing's harm or worth the car gets, with the thing that far `away` from it.
float shareOf(const Sighting& thing, const Handling& car, Vec2 away) {
    // A fast thing is stretched over the way that it covers in a tick, or it would jump the car.
    const float smear = std::abs(thing.velocity.x) * tick / 2;
    const float gap = std::max(std::abs(away.x) - car.halfSize.x - thing.halfSize.x - smear,
                               std::abs(away.y) - car.halfSize.y - thing.halfSize.y);
    if (thing.harm < 0)
        return gap < -0.08f ? 1 : 0.5f * clamp01(1 - gap / 2.5f);
    // A glancing blow counts for less than a square one, so there is always a better way to steer.
    return gap <= 0 ? 1 - gap : 0.5f * clamp01(1 - gap / safetyMargin);
}

float aimAt(const Sighting& thing, const Handling& car, Vec2 away) {
    if (away.x < car.halfSize.x || car.position.x + away.x > 3.8f)
        return 0;
    return thing.quarry * clamp01(1 - std::abs(away.y) / (thing.halfSize.y + 0.25f));
}

/// Whatever a vehicle drops or fires comes straight back, and close behind it there is no time to dodge.
float tailgating(const Sighting& thing, const Handling& car, Vec2 away) {
    const float overlap = car.halfSize.y + thing.halfSize.y + 0.1f - std::abs(away.y);
    if (away.x < 0 || overlap < 0)
        return 0;
    const float dodgeSeconds = 0.25f + overlap / (car.instantSpeed + car.mostBuiltUp);
    return thing.wake * clamp01(1 - (away.x - car.halfSize.x - thing.halfSize.x) / (closingSpeed * dodgeSeconds));
}

float exposure(const Sighting& thing, Vec2 away) {
    return thing.menace > 0 ? thing.menace * clamp01(2 * (1 - away.length() / thing.reach)) : 0;
}

/// In hit points.
float costOf(Manoeuvre plan, Handling car, std::span<const Sighting> road, float widestLane) {
    std::vector<float> shares(road.size());
    // A pedal is pressed, and a second lane taken, only for a reason.
    float cost = (plan.pedalIn(0) ? 0.25f : 0) + 0.2f * std::abs(plan.laneIn(0) - plan.nextLane);
    for (int n = 1; n <= ticksAhead; ++n) {
        const float seconds = static_cast<float>(n) * tick;
        // What is further off is less certain, and there is time to think again.
        const float certainty = 1 - 0.5f * static_cast<float>(n) / ticksAhead;
        car.drive(car.steeringFor(plan.laneIn(seconds - tick)), plan.pedalIn(seconds - tick), tick);

        float aim = 0;
        for (std::size_t i = 0; i < road.size(); ++i) {
            const Sighting& thing = road[i];
            const Vec2 away = thing.positionIn(seconds) - car.position;
            shares[i] = std::max(shares[i], certainty * shareOf(thing, car, away));
            if (thing.quarry > 0) {
                aim = std::max(aim, aimAt(thing, car, away));
                cost += certainty * (tailgating(thing, car, away) + exposure(thing, away)) * tick;
            }
        }
        if (CarShoot::currentBK > 0)
            cost -= aimWorth * aim * tick;
        if (std::abs(car.position.y) > widestLane + 0.05f)
            cost += 6 * tick;
    }
    for (std::size_t i = 0; i < road.size(); ++i)
        cost += shares[i] * road[i].harm;
    const float favouritePlace = rearLimit + car.halfSize.x + brakingRoom;
    return cost + 0.7f * std::abs(car.position.x - favouritePlace) + 0.3f * std::abs(car.position.y);
}

/// The same manoeuvre, with a part of it made up afresh.
Manoeuvre varied(Manoeuvre plan, float widestLane, std::minstd_rand& dice) {
    const auto between = [&](float least, float most) { return std::uniform_real_distribution(least, most)(dice); };
    const auto parts = 1 + dice() % 7;
    if (parts & 1) {
        plan.lane = between(-widestLane, widestLane);
        plan.laneSeconds = between(0.2f, 1.2f);
    }
    if (parts & 2)
        plan.nextLane = between(-widestLane, widestLane);
    if (parts & 4) {
        plan.pedal = static_cast<int>(dice() % 3) - 1;
        plan.pedalSeconds = between(0.1f, 1.6f);
    }
    return plan;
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
    position.x = std::clamp(position.x + forward * seconds, std::min(position.x, rearLimit + halfSize.x), 2.9f);
}

Manoeuvre chooseManoeuvre(const Handling& car, std::span<const Sighting> road, Manoeuvre current,
                          std::minstd_rand& dice) {
    const float widestLane = scenes::safeHalfWidth() - car.halfSize.y - 0.08f;
    Manoeuvre best = current;
    // A change of mind has to be worth something, or the car would dither between two good lanes.
    float lowestCost = costOf(current, car, road, widestLane) - 0.1f;
    const auto consider = [&](Manoeuvre plan) {
        if (const float cost = costOf(plan, car, road, widestLane); cost < lowestCost) {
            best = plan;
            lowestCost = cost;
        }
    };
    for (int lane = -lanesEachSide; lane <= lanesEachSide; ++lane)
        consider({.nextLane = widestLane * static_cast<float>(lane) / lanesEachSide});
    for (int n = 0; n < whims; ++n)
        consider(varied(best, widestLane, dice));
    return best;
}

} // namespace playtest
