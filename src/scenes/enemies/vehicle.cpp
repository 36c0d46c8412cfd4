/*
 * Assembles the common parts of an enemy vehicle: body, collider, hull, dust, health bar and the
 * `EnemyDamage` that holds its health. `buildVehicle` gathers what that component needs in an
 * `EnemyParts` and moves it in, so the body and the bar have to be made first; the hurt flash
 * comes after, because it watches the component's health. `addPlate` is a separate step for a
 * vehicle that is already built.
 */
#include "scenes/enemies/vehicle.h"

#include "engine/engine.h"
#include "race/car/car.h"
#include "race/enemies/enemy_block.h"
#include "race/enemies/straggler.h"
#include "scenes/effects/effects.h"
#include "scenes/kit/style.h"
#include "scenes/kit/wash.h"
#include "scenes/race/layers.h"

using namespace engine;

namespace scenes {
namespace {

constexpr float spinDrag = 6;

float tailOf(const Chassis& chassis) {
    return chassis.centre.y - chassis.size.y / 2;
}

/// Torques are scaled by this, so that a truck and a hatchback straighten out alike.
float inertiaOf(const Chassis& chassis) {
    // A box's moment of inertia about its middle, plus the shift to a pivot off the centre. For
    // mass 0.3 and 0.45 by 0.95 it is about 0.028, for a lorry of mass 1.6 and 0.6 by 1.76 about
    // 0.46.
    return chassis.mass * (dot(chassis.size, chassis.size) / 12 + dot(chassis.centre, chassis.centre));
}

/// The light stays on the left of the screen, so an oncoming vehicle is mirrored and its shadow turned round.
Sprite& addPicture(Object& vehicle, const Chassis& chassis, Color tint) {
    // Read from the way the vehicle points right now, so it has to be turned before its picture is
    // added.
    const float facing = vehicle.up().x < 0 ? -1.f : 1.f;
    const auto add = [&](const char* name, Vec2 offset, Color color) -> Sprite& {
        Object& holder = vehicle.addChild(name, chassis.centre + offset * facing).setLocalScale({facing, 1});
        return holder.add<Sprite>(chassis.picture, Vec2{}, color);
    };
    add("Shadow", {0.045f, -0.05f}, colors::black.withAlpha(0.35f)).object().setOrder(-2);
    return add("Hull", {}, tint);
}

/// The hull lights up for a moment whenever the vehicle loses health.
void flashWhenHurt(Sprite& hull, const EnemyDamage& enemy) {
    Sprite& flash = hull.object().add<Sprite>(hull.picture, Vec2{}, Color::hex(0xffd9a8));
    flash.blend = Blend::Additive;
    flash.setEnabled(false);
    // `health` starts at 0, so the first tick only records the real value and does not flash. A
    // later drop restarts the 0.1 seconds, over which alpha falls from 0.7; halfway it is 0.35.
    // The captured references hold because the sprite and the component belong to the same
    // vehicle.
    hull.object().add<Animator>().addState("flash", [&flash, &enemy, health = 0.f, until = 0.f](float now) mutable {
        constexpr float seconds = 0.1f;
        if (enemy.HP < health)
            until = now + seconds;
        health = enemy.HP;
        flash.color.a = 0.7f * clamp01((until - now) / seconds);
        flash.setEnabled(now < until);
    });
}

void addHealthBar(Object& vehicle, const Chassis& chassis, EnemyParts& parts) {
    constexpr Vec2 full = EnemyDamage::fullBar;
    // Scales the bar's own units so that its full length spans 0.9 of the vehicle's width.
    const float unit = 0.9f * chassis.size.x / full.x;
    Object& holder = vehicle.addChild("Health", {0, chassis.centre.y + chassis.size.y / 2 + 0.16f});
    holder.setLocalScale({unit, 0.011f}).setOrder(order::markers - order::actors);
    holder.add<Sprite>("enemies/gear/bar_frame", full + Vec2{2, 3.6f});
    Object& bar = holder.addChild("Bar", {-full.x / 2, 0});
    Sprite& sprite = bar.add<Sprite>("enemies/gear/bar", Vec2{1, 1}, Color{0, 1, 0.15f});
    // The pivot and the bar's position are both at the left end, so scaling it along x shortens it
    // towards the left.
    sprite.pivot = {0, 0.5f};
    parts.BAR = holder;
    parts.HPbar = bar;
    parts.sprite = washed(sprite);
}

/// The same vehicle, burnt out. It has no body, so it stays on its patch of road.
Template wreck(const Chassis& chassis) {
    // The chassis is copied, since the template is used after `buildVehicle` has returned.
    return {"Wreck", [chassis](Object& wreck) {
                wreck.setOrder(order::wrecks);
                addPicture(wreck, chassis, Color::hex(0x62544c));
                Object& fire = wreck.addChild("Embers", chassis.centre);
                fire.add<Sprite>("enemies/gear/burn", chassis.size * 1.1f);
                for (ParticleStyle style : {effects::smoke(chassis.size.x, effects::Place::Ground),
                                            effects::flames(0.7f * chassis.size.x, effects::Place::Ground)}) {
                    style.burst = 2;
                    fire.add<Particles>(style);
                }
                wreck.add<Straggler>();
            }};
}

} // namespace

EnemyDamage& buildVehicle(Object& vehicle, const Chassis& chassis, EnemyStats stats) {
    vehicle.setTag("Enemy").setLayer(raceLayer::traffic).setOrder(order::actors);
    Body& body = vehicle.add<Body>(Body::Settings{.mass = chassis.mass, .drag = chassis.drag, .spinDrag = spinDrag});
    vehicle.add<Collider>(Shape::bevelledBox(chassis.size, 0.22f * chassis.size.x, chassis.centre));
    Sprite& hull = addPicture(vehicle, chassis, colors::white);
    vehicle.addChild("Dust", {0, tailOf(chassis)}).setOrder(-3).add<Particles>(effects::dust(0.5f * chassis.size.x));

    // A drive force, not a speed: drag balances it once the speed reaches force / (mass * drag),
    // which leaves pace * baseRoadSpeed whatever the mass. It overwrites any value the caller put
    // in.
    stats.speed = chassis.pace * Car::baseRoadSpeed * chassis.mass * chassis.drag;
    stats.rovn = 3.6f * inertiaOf(chassis);
    stats.panik = 36 * chassis.skittishness * inertiaOf(chassis);

    EnemyParts parts{.En = body,
                     .Enemy = vehicle,
                     .exp = effects::largeExplosion(effects::Place::Road, 0.55f + 0.45f * chassis.size.y),
                     .explite = effects::smallExplosion(),
                     .trup = wreck(chassis),
                     .sparks = effects::armourHit(),
                     .sparks_Gold = effects::goldSparks(),
                     .boom = "race/boom",
                     .dzink1 = "race/dzink1",
                     .dzink2 = "race/dzink2"};
    addHealthBar(vehicle, chassis, parts);
    EnemyDamage& enemy = vehicle.add<EnemyDamage>(stats, std::move(parts));
    flashWhenHurt(hull, enemy);
    return enemy;
}

// The plate's collider spans 0.01 to 0.11 behind the tail, and `fit` in the roster allows 0.12 for
// it, so the two must change together.
void addPlate(Object& vehicle, const Chassis& chassis, float hitPoints) {
    Object& plate = vehicle.addChild("Block", {0, tailOf(chassis) - 0.06f}).setLayer(raceLayer::plates).setOrder(-1);
    plate.add<Collider>(Shape::box({chassis.size.x + 0.02f, 0.1f}));
    Sprite& sprite = plate.add<Sprite>("enemies/gear/plate", Vec2{1.25f * chassis.size.x, 0});
    plate.add<enemyBlock>(hitPoints, enemyBlock::Look{.sparks = effects::hitSpark(),
                                                      .sost = sprite,
                                                      .deadarm1 = "enemies/gear/plate_dented",
                                                      .deadarm2 = "enemies/gear/plate_broken"});
}

} // namespace scenes
