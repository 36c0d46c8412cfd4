/*
 * Builds the shots, spent cases, mines, turrets and blasts of the shooter as templates, recipes
 * that run whenever an object is spawned. The public functions pick names, pictures and numbers,
 * and the shared helpers do the assembling. Recipes nest: a turret carries the recipe of its
 * bullet, which carries those of the puff and the blast, and a mine carries the blast beside its
 * charge.
 */
#include "scenes/shooter/ordnance.h"

#include "engine/engine.h"
#include "race/helpers/fadik.h"
#include "race/helpers/pulsing.h"
#include "scenes/effects/effects.h"
#include "scenes/kit/style.h"
#include "shooter/layers.h"
#include "shooter/play_sound.h"
#include "shooter/tags.h"
#include "shooter/weapons/case.h"
#include "shooter/weapons/shooter_bullet.h"
#include "shooter/weapons/shooter_mine.h"
#include "shooter/weapons/shooter_turret.h"

using namespace engine;

namespace scenes {
namespace {

constexpr effects::Place ground = effects::Place::Ground;

// Both kinds of mine carry this charge. Its range is about nine times the 0.13 radius of a mine's
// collider, so it reaches well past the one who touched it.
constexpr Explosion::Charge mineCharge{.damage = 110, .explosionRange = 1.2f, .repulsion = 40};

// clang-format off
//                                          cooldown ammo spread damage bleed speed push
constexpr ShooterTurret::Gun portableGun   {0.25f,   60,  4,     8,     1,    8,    6};
constexpr ShooterTurret::Gun emplacementGun{0.35f,   50,  5,     7,     1,    8,    5};
// clang-format on

Template projectile(std::string name, const char* picture, float length, float lifetime) {
    // The capture copies the pointer, not the text, so `picture` must outlive the template, as the
    // string literals below do.
    return {std::move(name), [=](Object& shot) {
                shot.setTag(tags::Bullet).setLayer(layers::shots).setOrder(order::shots);
                // The pivot sits at 70% of the length: a tracer of 0.32 has 0.224 on one side of
                // the shot's position and 0.096 on the other. The collider is centred on that
                // position, not on the picture's middle.
                shot.add<Sprite>(picture, Vec2{length, 0}).pivot = {0.7f, 0.5f};
                shot.add<Collider>(Shape::circle(0.03f), Contact::Trigger);
                shot.add<ShooterBullet>(ShooterBullet::Setup{lifetime, wallPuff(), shooterBlast()});
            }};
}

Template spentCase(std::string name, const char* picture, Vec2 size) {
    return {std::move(name), [=](Object& spent) {
                spent.setLayer(layers::debris).setOrder(order::decals + 50);
                spent.add<fadik>(spent.add<Sprite>(picture, size), 4.f);
                spent.add<Body>(Body::Settings{.mass = 0.005f, .drag = 4, .spinDrag = 6});
                spent.add<Collider>(Shape::box(size)).setBounce(0.4f);
                spent.add<Case>(Case::Flight{.lifetime = 5, .flytime = 0.25f, .speed = 0.55f});
            }};
}

// Both mines share this body, and the obstacles layer meets the hero and enemies alike, so nothing
// here decides who sets a mine off. The two recipes differ in name, picture, lamp colour and the
// deploy sound.
void buildMine(Object& mine, const char* picture, Color light) {
    mine.setLayer(layers::obstacles).setOrder(order::pickUps);
    mine.add<Sprite>(picture, Vec2{0.3f, 0});
    Object& lamp = mine.addChild("Lamp");
    lamp.add<Sprite>("effects/glow", Vec2{0.3f, 0}, light).blend = Blend::Additive;
    lamp.add<Pulsing>(2.f, 0.f, 1.f);
    mine.add<Collider>(Shape::circle(0.13f), Contact::Trigger);
    mine.add<ShooterMine>(ShooterMine::Setup{mineCharge, shooterBlast()});
}

struct TurretLook {
    const char* base;
    float baseSize;
    const char* gun;
    /// How far each of two barrels is from the middle; 0 for a single one.
    float barrelOffset;
};

Object& addMuzzle(Object& gun, float side) {
    // The gun already stands at `order::props` and a child's order counts from its parent's, so
    // the difference brings the flash to `order::effects`.
    Object& muzzle = gun.addChild("Muzzle", {0.27f, side}).setOrder(order::effects - order::props);
    muzzle.add<Particles>(effects::muzzleFlash(0.2f));
    return muzzle;
}

void buildTurret(Object& turret, const TurretLook& look, const ShooterTurret::Gun& stats) {
    ShooterTurret::Parts parts{.Bullet = heroBullet(), .shoot = "shooter/turret"};
    parts.Zone = turret.addChild("Zone").setOrder(order::decals);
    // Twice `maxdist` makes a diameter, so the drawn zone follows the gun's stats.
    parts.Zone->add<Sprite>("ordnance/zone", Vec2{2 * stats.maxdist, 0}, Color::hex(0x2f93d8, 0.85f));
    parts.Marker = turret.addChild("Turret marker").setOrder(order::markers);
    parts.Marker->add<Sprite>("hero/marker", Vec2{0.36f, 0}, palette::battery);
    turret.addChild("Base").setOrder(order::props).add<Sprite>(look.base, Vec2{look.baseSize, 0});

    // A child of its own, so that the gun can turn while the base and the zone stay still.
    Object& gun = turret.addChild("Turret gun", {}, 90).setOrder(order::props);
    gun.add<Sprite>(look.gun, Vec2{0.41f, 0}).pivot = {0.3f, 0.5f};
    parts.shootpoint_1 = addMuzzle(gun, look.barrelOffset);
    // With an offset of 0 a second muzzle would lie on the first, so a single barrel leaves
    // `shootpoint_2` unset. The twin gun's 0.03 puts its muzzles at 0.03 and -0.03.
    if (look.barrelOffset > 0)
        parts.shootpoint_2 = addMuzzle(gun, -look.barrelOffset);
    gun.add<SoundSource>();
    // This moves the parts away, so every one of them has to be filled in before it.
    gun.add<ShooterTurret>(stats, std::move(parts));
}

} // namespace

Template heroBullet() {
    return projectile("Bullet", "ordnance/tracer", 0.32f, 1.2f);
}

Template heroBolt() {
    return projectile("Bolt", "ordnance/bolt", 0.26f, 1.2f);
}

Template heroPellet() {
    return projectile("Pellet", "ordnance/pellet", 0.15f, 0.6f);
}

Template cartridgeCase() {
    return spentCase("Case", "ordnance/case", {0.055f, 0.03f});
}

Template shotgunShell() {
    return spentCase("Shell", "ordnance/shell", {0.07f, 0.038f});
}

Template wallPuff() {
    return {"Wall puff", [](Object& puff) {
                puff.addChild(effects::dustPuff(ground));
                puff.addChild(effects::bulletSparks(ground));
                puff.destroyAfter(0.6f);
            }};
}

Template shooterBlast() {
    return {"Blast", [](Object& blast) {
                blast.addChild(effects::largeExplosion(ground, 0.85f));
                Object& flash = blast.addChild("Flash").setOrder(order::effects);
                Sprite& light = flash.add<Sprite>("effects/glow", Vec2{0.2f, 0}, Color::hex(0xffa64d));
                light.blend = Blend::Additive;
                flash.add<fadik>(light, 0.f, 3.5f);
                // The flash is a child of the blast and so goes when the blast does. No damage is
                // set here: it comes with the charge that a mine holds beside this recipe.
                blast.add<Explosion>(flash);
                PlaySound::addTo(blast, "shooter/blast");
                // The scorch mark stays this long.
                blast.destroyAfter(6);
            }};
}

Template safeMine() {
    return {"Mine Safe", [](Object& mine) {
                buildMine(mine, "ordnance/safe_mine", palette::battery);
                PlaySound::addTo(mine, "shooter/deploy", 0.6f);
            }};
}

Template liveMine() {
    return {"Mine", [](Object& mine) { buildMine(mine, "ordnance/live_mine", palette::bad); }};
}

Template portableTurret() {
    return {"Turret", [](Object& turret) {
                buildTurret(turret, {"ordnance/tripod", 0.48f, "ordnance/turret_gun", 0}, portableGun);
                PlaySound::addTo(turret, "shooter/deploy");
            }};
}

Template standingTurret() {
    return {"Standing turret", [](Object& turret) {
                buildTurret(turret, {"ordnance/emplacement", 0.56f, "ordnance/twin_gun", 0.03f}, emplacementGun);
            }};
}

} // namespace scenes
