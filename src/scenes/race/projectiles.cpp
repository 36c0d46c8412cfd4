/*
 * Makes the templates for what the player's car and its turrets fire, from three recipes.
 * straight() gives a round a Bullet and a mover, and it flies along its own +x; launched() and
 * burning() give a piece a physics body and let a thrower component push it. All three begin with
 * arm(), which sets the layer, trigger and removal off screen. The building functions run later,
 * once for each shot, so they keep copies of their settings, while road speed and random values
 * are read at that moment.
 */
#include "scenes/race/projectiles.h"

#include "race/abilities/fire.h"
#include "race/car/car.h"
#include "race/guns/bullet.h"
#include "race/helpers/delete.h"
#include "race/road/movers.h"
#include "scenes/effects/effects.h"
#include "scenes/kit/style.h"
#include "scenes/race/layers.h"

using namespace engine;

// Every projectile is carried along at the camera's speed, so it flies across the screen the way its gun points.

namespace scenes::projectiles {
namespace {

struct Look {
    // Stored as a bare pointer and copied into templates that are built later, so the text must
    // outlive them, as a string literal does.
    const char* picture;
    Vec2 size;
    /// Of its hit circle.
    float radius;
    bool smokes = false;
};

constexpr Look rocketLook{"race/shots/rocket", {0.42f, 0.16f}, 0.05f, true};

/// At this mass a thrown piece leaves at one unit a second for each unit of its push.
constexpr float thrownMass = time::step;

// Adds the Delete that fromTurret() later adjusts, so a recipe that skips this cannot be passed to
// it.
void arm(Object& shot, float radius) {
    shot.setLayer(raceLayer::playerShots).setOrder(order::shots);
    shot.add<Collider>(Shape::circle(radius), Contact::Trigger);
    // Nothing is hit before it is in sight.
    shot.add<Delete>(Delete::When{.up = true});
}

void dress(Object& holder, const Look& look) {
    if (look.smokes) {
        ParticleStyle trail = effects::dust(0.09f);
        trail.rate = 50;
        trail.life = {0.2f, 0.35f};
        trail.startColor = Color::hex(0xe4e0d8, 0.55f);
        // Read when the shot is built: smoke already set going does not follow a later change of
        // pace through this value.
        trail.wind = {Car::roadSpeed(), 0};
        holder.add<Particles>(trail);
    }
    // The tail is still inside the gun in the first frame, so most of the picture lies ahead of the object.
    holder.add<Sprite>(look.picture, look.size).pivot = {0.6f, 0.5f};
}

/// `speed` is against the screen, before the stage's pace.
Template straight(std::string name, Look look, float speed, float lifetime = 0.8f) {
    return {std::move(name), [=](Object& shot) {
                arm(shot, look.radius);
                dress(shot, look);
                shot.add<Bullet>(Bullet::Settings{
                    .lifetime = lifetime, .speed = speed, .DestroyParticle = effects::dustPuff(effects::Place::Road)});
                shot.add<move>(Car::baseRoadSpeed, 0.f);
            }};
}

// The road speed is set before the thrower is added, since setVelocity replaces the velocity and
// would wipe out a push made earlier. With thrownMass a push of 8 adds 8 units a second, because
// push × step / mass leaves the push itself.
template <class Thrower>
void throwAt(Object& piece, Spread speed, float lifetime) {
    Body& body = piece.add<Body>(Body::Settings{.mass = thrownMass, .fixedRotation = true});
    body.setVelocity({Car::roadSpeed(), 0});
    piece.add<Thrower>(body, speed.low, speed.high);
    piece.destroyAfter(lifetime);
}

Template launched(std::string name, Look look, Spread speed) {
    return {std::move(name), [=](Object& shot) {
                arm(shot, look.radius);
                // The thrown object flies along its +y but pictures are drawn along +x, so the
                // picture sits on a child turned by 90 degrees.
                dress(shot.addChild("Picture", {}, 90), look);
                throwAt<fire>(shot, speed, 1.2f);
            }};
}

// The lifetime is fixed, so range is turned into speed. For a range of 2.9 the push lies between
// about 5.9 and 7.6, and in 0.42 seconds that covers some 2.5 to 3.2 units before any slowing.
template <class Thrower>
Template burning(std::string name, float range) {
    return {std::move(name), [range](Object& puff) {
                constexpr float seconds = 0.42f;
                arm(puff, 0.16f);
                throwAt<Thrower>(puff, {0.85f * range / seconds, 1.1f * range / seconds}, seconds);

                Sprite& sprite = puff.addChild("Picture").add<Sprite>("race/shots/flame");
                Sprite& heat = sprite.object().add<Sprite>("effects/glow", Vec2{0.24f, 0.24f}, Color::hex(0xffd060));
                heat.blend = Blend::Additive;
                // Drawn once for each puff, so that neighbours with the same picture do not look
                // alike.
                const float turn = random::real(0, 360);
                puff.add<Animator>().addState("burn", [&sprite, &heat, turn](float age) {
                    // Runs from 0 to 1 over the puff's life. The square root makes it swell early:
                    // a quarter of the way through, it is already half grown. The picture stays
                    // opaque for two thirds of its life and then fades, while the glow is gone at
                    // about 77%.
                    const float spent = age / seconds;
                    sprite.size = Vec2{1, 1} * blend(0.24f, 0.9f, std::sqrt(spent));
                    sprite.color = {1, 1 - 0.25f * spent, 1 - 0.6f * spent, clamp01(3 * (1 - spent))};
                    heat.size = sprite.size;
                    heat.color.a = 0.7f * clamp01(1 - 1.3f * spent);
                    sprite.object().setLocalAngle(turn + 300 * age);
                });
            }};
}

} // namespace

Template bullet() {
    return straight("Bullet", {"race/shots/tracer", {0.58f, 0.16f}, 0.035f}, 7);
}

Template pellet() {
    return straight("Bullet pellet", {"race/shots/tracer", {0.35f, 0.15f}, 0.035f}, 7.5f);
}

Template fastBullet() {
    return straight("Bullet fast", {"race/shots/tracer_blue", {0.68f, 0.15f}, 0.035f}, 9.5f);
}

Template slug() {
    return straight("Bullet slug", {"race/shots/tracer", {0.47f, 0.22f}, 0.045f}, 9);
}

Template goldBullet() {
    return straight("Bullet Gold", {"race/shots/tracer_gold", {0.75f, 0.22f}, 0.06f}, 12);
}

Template heavyBullet() {
    return straight("Bullet Heavy", {"race/shots/tracer_heavy", {0.94f, 0.28f}, 0.06f}, 9);
}

Template turretBullet() {
    return straight("Bullet Turrel", {"race/shots/tracer", {0.43f, 0.12f}, 0.035f}, 9);
}

// The original build is moved into the wrapper and must run first, because the Delete that is
// changed here does not exist until then.
Template fromTurret(Template round) {
    round.build = [build = std::move(round.build)](Object& shot) {
        build(shot);
        shot.get<Delete>().when.up = false;
    };
    return round;
}

// Slower than a bullet, so it lives longer to get as far: 4.8 × 1.2 is 5.76, against 7 × 0.8, or
// 5.6.
Template rocket() {
    return straight("Rocket", rocketLook, 4.8f, 1.2f);
}

// Uses fireX where the car's own flames use fire, since a turret's shots leave along +x. The
// spinning picture needs no turn to match.
Template turretFlame() {
    return burning<fireX>("Fire", 3);
}

Template abilityRocket() {
    return launched("Rocket", rocketLook, {7.5f, 8.5f});
}

Template zizeRocket() {
    return launched("Rocket Zize", {rocketLook.picture, rocketLook.size * 1.2f, 0.06f, true}, {7, 9});
}

// Both ends of the speed range are equal, so every shell leaves at the same speed.
Template shell() {
    return launched("Shell", {"race/shots/shell", {0.66f, 0.23f}, 0.08f, true}, {11, 11});
}

// Doubling reach doubles the speed, and so the distance, but not the puff's lifetime.
Template flame(float reach) {
    return burning<fire>("Fire", 2.3f * reach);
}

Template dragonFlame() {
    return burning<fire>("Dragon Fire", 2.9f);
}

} // namespace scenes::projectiles
