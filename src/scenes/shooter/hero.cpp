/*
 * Assembles the hero from nested objects that turn independently. The root carries the body and
 * never rotates; the hips follow his movement, while the skin and the aim are handed to
 * `PlayerAIM`. One `Animator` on the root poses the whole figure through `Figure::pose` and is
 * shared by `Player` and `PlayerShooting`. `addHero` runs the steps in an order that matters: the
 * body must exist before the figure refers to it, and the figure's animator before the components
 * that receive it.
 */
#include "scenes/shooter/hero.h"

#include "engine/engine.h"
#include "race/helpers/pulsing.h"
#include "scenes/effects/effects.h"
#include "scenes/kit/style.h"
#include "scenes/shooter/enemies/blood.h"
#include "scenes/shooter/items.h"
#include "scenes/shooter/ordnance.h"
#include "shooter/hero/hurt_signs.h"
#include "shooter/hero/player.h"
#include "shooter/hero/player_aim.h"
#include "shooter/layers.h"
#include "shooter/tags.h"
#include "shooter/weapons/gun_select.h"
#include "shooter/weapons/player_shooting.h"

using namespace engine;

namespace scenes {
namespace {

/// Clear of his own collider, and inside a zombie that has reached him.
constexpr float muzzleDistance = 0.31f;
/// His parts are drawn a little larger than his collider, to stand out in a crowd.
constexpr float figureScale = 1.1f;

/// In the order of `GunSelect::Model`.
constexpr std::array<const char*, GunSelect::modelCount> modelNames{
    "pistol", "obrez",    "mauser", "scorpion", "mini_launcher", "magnum", "ruzhyo", "shotgun",  "uzi",   "ak",
    "rifle",  "famas",    "mg",     "vss",      "squall",        "ash12",  "snipe",  "launcher", "bison", "saiga",
    "rpk",    "crossbow", "rpg"};

// Returns the new child, so that callers can chain its position and order or fetch its sprite.
Object& addPart(Object& parent, std::string_view name, Picture picture, float width, Color tint = {}) {
    Object& part = parent.addChild(name);
    part.add<Sprite>(picture, Vec2{width, 0}, tint);
    return part;
}

/// Each model has the arms that hold it.
Object& addModels(Object& torso) {
    Object& arms = torso.addChild("Arms");
    GunSelect::Models models;
    // The index ties three things together: the enum value, the picture name and the object in
    // `models`. Every model needs its entry in `modelNames`, since one left out at the end would
    // be a null pointer, which cannot be turned into a string.
    for (std::size_t i = 0; i < models.size(); ++i) {
        const std::string picture = std::string("weapons/held/") + modelNames[i];
        models[i] = addPart(arms, picture, picture, 0.5f);
        // The pivot sits a fifth of the way along the picture, so the arms turn about their rear
        // end instead of their middle.
        models[i]->get<Sprite>().pivot = {0.2f, 0.5f};
    }
    arms.add<GunSelect>(models);
    return arms;
}

/// The hero's moving parts. They face along +x.
struct Figure {
    // These are references, so the copies of a `Figure` held by the animation states all move the
    // same objects.
    Ref<Body> body;
    Ref<Object> hips, leftLeg, rightLeg, torso, arms;

    /// The legs run wherever he is going, whichever way he aims. `carry` swings the weapon aside by so many degrees,
    /// and `recoil` pushes it back.
    void pose(float carry, float recoil) const {
        constexpr float fullPace = 1.5f;
        constexpr double radiansPerSecond = 15;
        // The stride comes from the body's real velocity and not from the keys, so the legs stand
        // still when he is blocked.
        const Vec2 velocity = body->velocity();
        const float pace = clamp01(velocity.length() / fullPace);
        // The phase comes from the game clock and not from the time within a state, so the legs do
        // not jump when the animation changes. The product is worked out in double before the sine
        // is narrowed. At 15 radians a second he makes about 2.4 full strides a second.
        const float stride = pace * static_cast<float>(std::sin(time::game() * radiansPerSecond));

        // Below a tenth of full pace, 0.15 units a second, the direction of the velocity means
        // little, so the hips line up with the torso instead. The angle is set in world terms
        // because the root does not turn.
        hips->setAngle(pace > 0.1f ? velocity.angle() : torso->angle());
        leftLeg->setLocalPosition({0.12f * stride, 0.05f});
        rightLeg->setLocalPosition({-0.12f * stride, -0.05f});
        // The 90 degrees turn the figure, drawn facing +x, to the up axis that the aim uses. With
        // a `carry` of 20 the swing runs from 8 to 32 degrees at full stride. A recoil of 0.04
        // moves the torso back by 0.016 and the arms by the full amount within it.
        torso->setLocalAngle(90 + carry * (1 + 0.6f * stride)).setLocalPosition({0, -0.4f * recoil});
        // He lowers the weapon across his chest to reload it.
        const bool reloading = PlayerShooting::curReload > 0;
        // Each frame covers part of what is left of the way, starting from the current angle, so
        // the weapon eases down and up again. At 60 frames a second the part is 0.3.
        const float lowered = blend(arms->localAngle(), reloading ? 32.f : 0.f, 18 * time::frame());
        // Any recoil snaps the arms straight, so a shot is never shown from a weapon still coming
        // up.
        arms->setLocalPosition({-recoil, 0}).setLocalAngle(recoil > 0 ? 0 : lowered);
    }
};

void addHurtSigns(Object& hero, std::vector<Ref<Sprite>> figure) {
    // The rim covers the screen and is therefore an object of its own, just below the HUD, while
    // the wound moves with the hero. It starts fully transparent.
    Object& rim = create("Hurt rim").setOrder(order::hud - 1);
    Object& wound = hero.addChild("Wound").setOrder(order::effects - order::actors);
    hero.add<HurtSigns>(
        HurtSigns::View{.figure = std::move(figure),
                        .rim = rim.add<OverlayImage>("hero/hurt", wholeScreen, colors::white.withAlpha(0)),
                        .blood = wound.add<Particles>(heroBlood()),
                        .voice = wound.add<SoundSource>(),
                        .grunt = "shooter/hurt"});
}

Animator& addFigure(Object& hero, Object& skin) {
    addPart(hero, "Shadow", "hero/shadow", 0.5f).setLocalPosition({0.035f, -0.045f}).setOrder(-10);
    // The body must already be on the hero. The hips hang from the root and not from the skin, so
    // turning the skin to aim leaves the legs alone.
    Figure figure{.body = hero.get<Body>(), .hips = hero.addChild("Hips").setLocalScale(figureScale)};
    figure.leftLeg = addPart(*figure.hips, "Leg", "hero/leg", 0.18f);
    figure.rightLeg = addPart(*figure.hips, "Leg", "hero/leg", 0.18f);
    figure.torso = skin.addChild("Torso", {}, 90).setLocalScale(figureScale);
    figure.arms = addModels(*figure.torso);
    Sprite& jacket = addPart(*figure.torso, "Jacket", "hero/torso", 0.32f).get<Sprite>();
    Sprite& helmet = addPart(*figure.torso, "Helmet", "hero/helmet", 0.17f).get<Sprite>();
    addHurtSigns(hero, {jacket, helmet});

    // The states differ only in what they pass to `pose`. "GoVno" brings the carry to 20 degrees
    // in an eighth of a second, and "Shoot" lets the recoil of 0.04 die away in a twelfth.
    return hero.add<Animator>()
        .addState("Stay", [figure](float) { figure.pose(0, 0); })
        .addState("GoVno", [figure](float seconds) { figure.pose(blend(0, 20, 8 * seconds), 0); })
        .addState("Shoot", [figure](float seconds) { figure.pose(0, blend(0.04f, 0, 12 * seconds)); });
}

/// It comes up with the first attempt to fire.
Object& addSpreadLine(Object& weapon) {
    Object& line = weapon.addChild("Spread line").setOrder(-20).hide();
    // The pivot at the left end makes the line start at the weapon and turn about it.
    line.add<Sprite>("hero/spread_line", Vec2{1.7f, 0.03f}, Color{1, 1, 1, 0.5f}).pivot = {0, 0.5f};
    return line;
}

Particles& addFlash(Object& weapon) {
    Object& flash = weapon.addChild("Flash").setOrder(order::effects - order::actors);
    // The sparks are a child of the flash, because the flash object already holds its own
    // particles. Only the outer particles are returned.
    flash.addChild("Sparks").add<Particles>(effects::muzzleSparks());
    return flash.add<Particles>(effects::muzzleFlash(0.32f));
}

void armWeapon(Object& weapon, Animator& anim) {
    PlayerShooting::Setup setup{.bullet_1 = heroBullet(),
                                .bolt_1 = heroBolt(),
                                .shot_1 = heroPellet(),
                                .Case_1 = cartridgeCase(),
                                .Case_2 = shotgunShell(),
                                .Turret_1 = portableTurret(),
                                .Mine = safeMine(),
                                .RangeLineLeft = addSpreadLine(weapon),
                                .RangeLineRight = addSpreadLine(weapon),
                                .Flash = addFlash(weapon),
                                .ExtractorPoint = weapon.addChild("Extractor", {-0.15f, -0.03f}, -100),
                                .anim = anim,
                                .reload = "shooter/reload",
                                .OneReload = "shooter/OneReload"};
    // File numbers start at 1, so index 0 plays "shooter/shoot1".
    for (std::size_t i = 0; i < setup.shoot.size(); ++i)
        setup.shoot[i] = "shooter/shoot" + std::to_string(i + 1);
    weapon.add<SoundSource>();
    weapon.add<PlayerShooting>(std::move(setup));
}

PlayerAIM::Setup addSights(Object& hero, Object& skin, Object& weapon) {
    // The marker is a free object and not a child, so it can lie on a target without following the
    // hero.
    Object& marker = create("Target marker").setOrder(order::markers);
    marker.add<Sprite>("hero/marker", Vec2{0.48f, 0}, Color::hex(0xff4a35));
    Object& laser = weapon.addChild("Laser");
    // At a scale of 1 the beam is 1 / `laserScalePerUnit` long, so a scale of distance times
    // `laserScalePerUnit` makes it exactly as long as the distance. The left pivot lets it grow
    // forwards only.
    laser.add<Sprite>(Picture::solid(), Vec2{1 / PlayerAIM::laserScalePerUnit, 0.01f}, palette::bad).pivot = {0, 0.5f};
    return {.Skin = skin,
            .Marker = marker,
            .Laser = laser,
            .LaserDirection = weapon.addChild("Laser direction", {0.25f, 0}),
            // Under the hero himself, who never turns.
            .Point = addPart(hero, "Laser dot", "effects/glow", 0.14f, palette::bad).setOrder(10)};
}

Object& addAura(Object& hero, std::string_view name, float size, int color) {
    Object& aura = addPart(hero, name, "hero/aura", size, Color::hex(color)).setOrder(-20);
    aura.add<Pulsing>(1.5f, 0.45f, 1.f);
    return aura;
}

Object& addExitArrow(Object& hero) {
    // The arrow sits 0.68 above an empty pivot, so turning the pivot carries it round the hero in
    // a circle.
    Object& pivot = hero.addChild("Exit arrow").setOrder(order::markers - order::actors);
    addPart(pivot, "Arrow", "hero/exit_arrow", 0.3f).setLocalPosition({0, 0.68f}).add<Pulsing>(1.2f, 0.6f, 1.f);
    return pivot;
}

} // namespace

void addHero(Vec2 position) {
    Object& hero = create("Hero", position).setTag(tags::Player).setLayer(layers::hero).setOrder(order::actors + 20);
    // The mass and drag equal those of an enemy of size 1. Rotation is fixed so that the shadow,
    // auras and laser dot keep their places.
    Body& body = hero.add<Body>(Body::Settings{.mass = 0.14f, .drag = 10, .fixedRotation = true});
    hero.add<Collider>(Shape::circle(Player::radius)).setFriction(0);
    hero.add<SoundSource>();
    addPart(hero, "Arrow UI", "hero/move_arrow", 0.76f).setOrder(-30);

    Object& skin = hero.addChild("Skin");
    // The figure comes before `Player` because its animator is part of the setup.
    Animator& anim = addFigure(hero, skin);
    hero.add<Player>(Player::Setup{.Body = body,
                                   .Blood1 = smallBloodStain(),
                                   .BloodParticle = bloodSpray(),
                                   .bonus = "shooter/bonus",
                                   .pickupGlint = pickupGlint(),
                                   .bonusEnergyIndicate = addAura(hero, "Energy aura", 0.72f, 0xff7a14),
                                   .bonusAimingIndicate = addAura(hero, "Aiming aura", 0.86f, 0x27c4c9),
                                   .Finish_Arrow = addExitArrow(hero),
                                   .anim = anim});

    // The aim points with its up axis and the weapon with its right one. The aim comes first, so that a shot goes
    // at this frame's target.
    Object& aim = hero.addChild("Aim");
    // The turn of 90 degrees lays the weapon's right axis along the aim's up axis, and the offset
    // along that axis puts it in front of him.
    Object& weapon = aim.addChild("Weapon", {0, muzzleDistance}, 90);
    aim.add<PlayerAIM>(addSights(hero, skin, weapon));
    armWeapon(weapon, anim);
}

} // namespace scenes
