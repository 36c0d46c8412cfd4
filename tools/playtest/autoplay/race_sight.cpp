#include "playtest/autoplay/race_sight.h"

#include "profile/levels/level_info.h"
#include "race/car/car.h"
#include "race/guns/bullet.h"
#include "race/guns/car_shoot.h"
#include "race/road/movers.h"
#include "scenes/race/layers.h"

#include <algorithm>

using namespace engine;

namespace playtest {
namespace {

/// The screen ends 3.5 either side of the camera.
constexpr float sightAhead = 5;
/// A warning sign marks a ram's lane from the moment that it sets off.
constexpr float warnedAhead = 6.2f;
constexpr float sightBehind = -4.2f;
/// The share of its speed that a rolling barrel loses in a second.
constexpr float rollingDrag = 0.3f;

struct Danger {
    std::string_view word;
    float harm;
    float quarry = 0;
};

/// The first word that a name holds decides.
constexpr auto dangers = std::to_array<Danger>({
    {"EnemyShell", 40},
    {"EnemyRock", 20},
    {"EnemyBull", 4},
    {"EnemyFire", 2},
    {"Boss", 30, 4.5f},
    {"Taran", 25},
    {"Barrel", 15},
    {"JY", 15},
    {"TrashCrazy", 9, 1.5f},
    {"Trash Black", 9, 1.5f},
});

float pickUpWorth(const Object& item) {
    const float emptiness =
        CarShoot::BK > 0 ? 1 - static_cast<float>(CarShoot::currentBK) / static_cast<float>(CarShoot::BK) : 0;
    if (item.nameHas("Patroni"))
        return 14 * clamp01(emptiness);
    if (item.nameHas("Rockbon"))
        return 8 + 8 * clamp01(emptiness);
    return item.nameHas("HP") ? std::min(Car::HP - Car::currentHP, 22.f) : 0;
}

void appraise(const Object& object, Sighting& seen) {
    const auto danger = std::ranges::find_if(dangers, [&](const Danger& row) { return object.nameHas(row.word); });
    if (danger != dangers.end()) {
        seen.harm = danger->harm;
        seen.quarry = danger->quarry;
    } else if (object.hasTag("Enemy")) {
        // An ordinary car only gets in the way; with no gun and a quota to meet, it is there to be rammed.
        seen.harm = LevelInfo::LevelName == levelName::Vrell ? -3 : 5;
        seen.quarry = 1;
        seen.wake = object.nameHas("Hard") || object.nameHas("Gnida") ? 45 : 25;
    } else if (object.layer() == scenes::raceLayer::pickUps) {
        seen.harm = -pickUpWorth(object);
    }

    // A boss's second gun never misses up close, and there is no dodging a gas bottle's blast.
    if (object.nameHas("Boss")) {
        seen.menace = 30;
        seen.reach = 3;
    } else if (object.nameHas("Container")) {
        seen.menace = 12;
        seen.reach = 4.5f;
        seen.quarry = 3;
    }

    // The fewer hit points are left, the dearer each one is.
    const float caution = std::clamp(90 / std::max(Car::currentHP, 1.f), 1.f, 5.f);
    seen.wake *= caution;
    if (seen.harm > 0 || object.nameHas("HP"))
        seen.harm *= caution;
}

Vec2 velocityOf(const Object& object) {
    Vec2 velocity;
    if (const Bullet* shot = object.find<Bullet>())
        velocity += shot->velocity();
    if (const move* drift = object.find<move>())
        velocity += drift->velocity();
    if (const Body* body = object.find<Body>())
        velocity += body->velocity();
    return velocity;
}

/// A laser sight is a promise of a shot, so its beam is seen as a row of things to keep off.
void traceBeam(Vec2 from, Vec2 direction, std::vector<Sighting>& sightings) {
    for (float reach = 2; reach < 7; reach += 0.7f)
        sightings.push_back({.position = from + direction * reach, .halfSize = {0.1f, 0.15f}, .harm = 7});
}

} // namespace

std::vector<Sighting> lookAtRoad(const Runtime& game) {
    const Vec2 camera = requireNamed("Main Camera").position();
    std::vector<Sighting> sightings;
    for (const Object* object : game.activeObjects()) {
        if (object->name() == "Laser")
            traceBeam(object->position() - camera, object->up(), sightings);
        const Collider* collider = object->find<Collider>();
        if (!collider || object->layer() == scenes::raceLayer::playerShots)
            continue;
        const Bounds box = collider->bounds();
        Sighting seen{.position = box.centre() - camera,
                      .velocity = velocityOf(*object) - Vec2{Car::roadSpeed(), 0},
                      .halfSize = box.size() / 2};
        if (object->hasTag("Barrel"))
            seen.acceleration = velocityOf(*object) * -rollingDrag;
        appraise(*object, seen);
        const float horizon = object->nameHas("Taran") ? warnedAhead : sightAhead;
        if (seen.harm != 0 && seen.position.x > sightBehind && seen.position.x < horizon)
            sightings.push_back(seen);
    }
    return sightings;
}

} // namespace playtest
