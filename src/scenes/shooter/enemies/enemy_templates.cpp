/*
 * Turns a `Foe` into a template whose build step assembles a complete enemy. `foe` finds the row
 * in the breed table, and `buildFoe` gives the object its body and collider, draws a figure
 * animated from that body's velocity, and hands parts, stats and an optional rifle to `Enemy`.
 * Random choices are made while building, so two copies of one template can differ in look, pace
 * and stride. The mass derived from a breed's size also enters its walking force, so the two
 * belong together.
 */
#include "scenes/shooter/enemies/enemy_templates.h"

#include "engine/engine.h"
#include "scenes/effects/effects.h"
#include "scenes/kit/style.h"
#include "scenes/shooter/enemies/blood.h"
#include "scenes/shooter/items.h"
#include "scenes/shooter/ordnance.h"
#include "shooter/enemies/enemy.h"
#include "shooter/enemies/enemy_shot.h"
#include "shooter/layers.h"
#include "shooter/tags.h"

#include <fmt/format.h>

using namespace engine;

namespace scenes {
namespace {

// A magazine of 0, the default, means that the breed has no gun; `addRifle` and the sway in
// `addFigure` both test for it. With 6 rounds and 0.2 seconds a shot, a gunner's burst lasts about
// a second from first round to last.
struct Gun {
    int magazine = 0;
    float secondsPerShot;
    float reloadSeconds;
    bool retreats;
};

struct Breed {
    /// The aim goes for a "Strelok" first.
    const char* name;
    // The stem of the picture path under "foes/". A number from 1 up is appended when `looks` is
    // above 1, and "_dead" for the corpse.
    const char* picture;
    int looks;
    float hitPoints;
    /// Units a second, unhurt and with the hero in sight. He runs about 1.5.
    float pace;
    int reward;
    /// Beside the hero's.
    float size;
    // What this breed's ammunition bonus contains. It is wrapped in `drop`, so it disappears again
    // after a while.
    Item ammunition;
    Gun gun;
};

// In the order of `Foe`. Left to bite, an enemy takes as many hit points as it has.
constexpr auto breeds = std::to_array<Breed>({
    {"Zombie shambler", "zombie", 4, 9, 0.48f, 1, 0.95f, Item::GunAmmo},
    {"Zombie", "zombie", 4, 23, 0.9f, 1, 1, Item::GunAmmo},
    {"Zombie runner", "runner", 1, 11, 1.45f, 1, 0.92f, Item::PistolAmmo},
    {"Zombie armoured", "armoured", 1, 95, 0.7f, 5, 1.3f, Item::HeavyAmmo},
    {"Strelok", "rifleman", 1, 28, 0.4f, 2, 1.05f, Item::GunAmmo, {3, 0.55f, 2.6f, false}},
    {"Strelok gunner", "gunner", 1, 44, 0.5f, 3, 1.1f, Item::GunAmmo, {6, 0.2f, 3.4f, true}},
});

constexpr float radius = 0.13f;
constexpr float pictureWidth = 0.64f;
constexpr float drag = 10;
// The combined effort of an enemy that sees and follows the hero. `buildFoe` divides by it, so
// that the force times this effort gives the pace in the table.
constexpr float chasingEffort = Enemy::sightEffort + Enemy::followEffort;
constexpr float dropSeconds = 60;

Template rifleBullet() {
    return {"EnBul 1", [](Object& bullet) {
                // With a speed of 3.6 units a second, the 1.5 seconds of life limit the bullet to
                // about 5.4 units.
                bullet.setTag(tags::EnBul).setLayer(layers::enemyShots).setOrder(order::shots).destroyAfter(1.5f);
                bullet.add<Sprite>("foes/tracer", Vec2{0.34f, 0}).pivot = {0.85f, 0.5f};
                bullet.add<Collider>(Shape::circle(0.02f), Contact::Trigger);
                // Slow enough to be stepped away from.
                bullet.add<EnemyShot>(3.6f, wallPuff());
                bullet.add<Particles>(effects::muzzleSparks());
            }};
}

/// A pick-up that does not lie about for ever.
Template drop(Item kind) {
    Template recipe = item(kind);
    // The original build step is moved into the new one before the assignment replaces it, so the
    // recipe keeps its name and wraps the old step instead of calling itself. The item is built
    // first and then given its time limit.
    recipe.build = [build = std::move(recipe.build)](Object& dropped) {
        build(dropped);
        dropped.destroyAfter(dropSeconds);
    };
    return recipe;
}

/// Legs that stride as fast as the body goes, under a torso that sways even at rest.
void addFigure(Object& enemy, const Body& body, Picture look, const Breed& breed) {
    const float width = pictureWidth * breed.size;
    enemy.addChild("Shadow").setOrder(-3).add<Sprite>("props/shadow_round", Vec2{0.85f, 0.85f} * width,
                                                      colors::white.withAlpha(0.55f));
    Object& legs = enemy.addChild("Legs").setOrder(-1);
    legs.add<Sprite>("foes/legs", Vec2{0.8f * width, 0});
    Object& torso = enemy.addChild("Torso");
    torso.add<Sprite>(look, Vec2{width, 0});

    // Armed enemies sway by 3 degrees and the others by 11, which keeps a gun fairly steady.
    const float sway = breed.gun.magazine ? 3 : 11;
    // The references stay valid because the body, legs and torso belong to the same enemy as the
    // animator that runs this. The random starting phase keeps a crowd from stepping in time, and
    // `mutable` lets each enemy carry its own phase on from frame to frame.
    auto walk = [&body, &legs, &torso, sway, phase = random::real(0, 6)](float) mutable {
        // The cap stops the legs from whirling when a blow throws the enemy: at 1.5 the phase
        // advances by 18.5 radians a second, about three full strides.
        const float speed = std::min(body.velocity().length(), 1.5f);
        phase += (2 + 11 * speed) * time::frame();
        const float swing = std::sin(phase);
        // A negative scale mirrors the legs, so one picture serves for both steps. At rest the
        // scale is 0 and the legs vanish under the torso; from 0.25 units a second they reach
        // their full stride.
        legs.setLocalScale({swing * clamp01(4 * speed), 1});
        torso.setLocalAngle(swing * sway);
    };
    enemy.add<Animator>().addState("Walk", walk);
}

Object& addBleedMarker(Object& enemy) {
    // Orders of children count from the parent's, so subtracting `order::actors` puts the marker
    // at the level of `order::markers`. It starts hidden and is handed to `Enemy` as
    // `BleedMarker`.
    Object& marker = enemy.addChild("Bleeding").setOrder(order::markers - order::actors).hide();
    marker.add<Particles>(ParticleStyle{.picture = "foes/drop",
                                        .rate = 5,
                                        .life = {0.6f},
                                        .size = {0.09f},
                                        .direction = {0},
                                        .radius = 0.14f,
                                        .aligned = true,
                                        .wind = {0, -0.3f}});
    // The drops stay upright whichever way the enemy turns.
    marker.add<Animator>().addState("Drip", [&marker](float) { marker.setAngle(0); });
    return marker;
}

std::optional<Enemy::Rifle> addRifle(Object& enemy, const Breed& breed) {
    // Without a gun the result is empty, and neither the sound source nor the shoot point is
    // added.
    if (!breed.gun.magazine)
        return {};
    enemy.add<SoundSource>().volume = 0.6f;
    return Enemy::Rifle{.bullet = rifleBullet(),
                        .ShootPoint = enemy.addChild("ShootPoint", {0.24f, -0.02f}),
                        .shoot = "shooter/rifleman",
                        .Magazine = breed.gun.magazine,
                        .RateOfFire = breed.gun.secondsPerShot,
                        .Reload = breed.gun.reloadSeconds,
                        .retreat = breed.gun.retreats};
}

void buildFoe(Object& enemy, const Breed& breed) {
    enemy.setTag(tags::Enemy).setLayer(layers::enemies).setOrder(order::actors);
    // Mass grows with the fourth power of size, so big enemies are hard to push: size 1.3 gives
    // about 0.4 and size 0.92 about 0.1. The walking force below is multiplied by the same mass
    // and by the drag, so both cancel out and the steady speed stays near `pace` whatever the
    // size.
    const float mass = 0.14f * std::pow(breed.size, 4.f);
    auto& body = enemy.add<Body>(Body::Settings{.mass = mass, .drag = drag, .fixedRotation = true});
    enemy.add<Collider>(Shape::circle(radius * breed.size)).setFriction(0);

    // The finished name is kept because the corpse must match the living look: "foes/zombie3"
    // leaves "foes/zombie3_dead".
    std::string look = fmt::format("foes/{}", breed.picture);
    if (breed.looks > 1)
        look += std::to_string(1 + random::integer(0, breed.looks));
    addFigure(enemy, body, look, breed);
    auto& health =
        enemy.addChild("Health").setOrder(-2).add<Sprite>("foes/health", Vec2{0.5f * breed.size, 0}, colors::clear);

    // No two walk quite alike, so a crowd strings out.
    const float force = breed.pace * random::real(0.9f, 1.1f) * mass * drag / chasingEffort;
    // The corpse and bonuses are only templates at this point; nothing of them exists until they
    // are spawned.
    const Enemy::Parts parts{.Body = body,
                             .BleedMarker = addBleedMarker(enemy),
                             .HPMarker = health,
                             .Blood1 = smallBloodStain(),
                             .Blood2 = largeBloodStain(),
                             .BloodParticle = bloodSpray(),
                             .BloodDead = remains(look + "_dead"),
                             .BonusMoney = drop(Item::Coins),
                             .BonusHP = drop(Item::Bandage),
                             .BonusAmmo = drop(breed.ammunition)};
    enemy.add<Enemy>(Enemy::Stats{breed.hitPoints, force, breed.reward}, parts, addRifle(enemy, breed));
}

} // namespace

Template foe(Foe kind) {
    // The enum value is the index, so a new kind needs its row at the same position in the table.
    // `at` throws if the row is missing. The lambda may keep a reference because the table lives
    // as long as the program.
    const Breed& breed = breeds.at(static_cast<std::size_t>(kind));
    return {breed.name, [&breed](Object& enemy) { buildFoe(enemy, breed); }};
}

void preloadFoes() {
    preloadPictures("foes");
    // The shadow is not under "foes", so it has to be named separately.
    preloadPictures("props/shadow_round");
    effects::preload();
}

} // namespace scenes
