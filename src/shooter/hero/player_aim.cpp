/*
 * Aims the weapon in one of two ways. In touch mode onFrame looks for a target and turns to it, or
 * to the walking direction when there is none. In mouse mode onLateFrame turns to the pointer and
 * then fits the laser to what its ray hits. In both, the late frame eases the visible body after
 * the aim.
 */
#include "shooter/hero/player_aim.h"

#include "engine/engine.h"
#include "profile/main_menu.h"
#include "shooter/hero/player.h"
#include "shooter/layers.h"
#include "shooter/tags.h"
#include "shooter/weapons/player_shooting.h"
#include "shooter/weapons/targeting.h"

using namespace engine;

namespace {

constexpr const char* riflemanWord = "Strelok";
/// The share of the remaining turn that the body makes, a second.
constexpr float skinTurnRate = 25;

/// Further than any ground is wide.
constexpr float laserReach = 1000;
/// With nothing to hit: the beam's scale, and the dot's place in steps from `Laser` to `LaserDirection`.
constexpr float idleBeamScale = 200;
constexpr float idleDotSteps = 22.6f;
constexpr Color onEnemy{0, 1, 0, 1};
constexpr Color offEnemy{1, 0, 0, 1};

void turnTowards(Object& aim, Vec2 point) {
    // A point right on the object has no bearing, so the old angle stays.
    if (const Vec2 way = point - aim.position(); !way.isZero())
        aim.setAngle(way.bearing());
}

} // namespace

void PlayerAIM::onStart() {
    setup_.Marker->hide();
    // Read once, from the gun that is current at the start.
    maxdist = weapons::aimRange(PlayerShooting::slot(PlayerShooting::CURGUN).weapon);
}

void PlayerAIM::onFrame() {
    if (MainMenu::ControlMode != controlMode::Touch)
        return;
    nearest = findTarget(object().position(), maxdist, riflemanWord);
    HasTarget = static_cast<bool>(nearest);
    setup_.Marker->setActive(HasTarget);
    if (HasTarget)
        turnTowards(object(), nearest->position());
    else
        object().setAngle(Player::Move_Angle);
}

void PlayerAIM::onLateFrame() {
    // At 0.02 seconds a frame the share is 0.5, so half of the remaining turn is made.
    setup_.Skin->setAngle(blendAngle(setup_.Skin->angle(), object().angle(), time::frame() * skinTurnRate));
    keepMarkerOn(*setup_.Marker, nearest);
    if (MainMenu::ControlMode == controlMode::Mouse) {
        aimAtPointer();
        drawLaser();
    } else {
        setup_.Laser->setLocalScale(0);
        setup_.Point->setLocalScale(0);
    }
}

void PlayerAIM::aimAtPointer() {
    if (const Camera* camera = Camera::current())
        turnTowards(object(), camera->screenToWorld(input::pointer()));
}

void PlayerAIM::drawLaser() {
    Object& beam = *setup_.Laser;
    Object& dot = *setup_.Point;
    // Only x is the beam's length; y is kept as it is.
    const auto stretchBeam = [&beam](float scale) { beam.setLocalScale({scale, beam.localScale().y}); };

    // Must be read after the turn to the pointer, or the ray would lag a frame behind.
    const Vec2 ahead = setup_.LaserDirection->position() - beam.position();
    const auto hit = physics::castRay(beam.position(), ahead, laserReach, layers::wallsAndEnemies);
    if (!hit) {
        stretchBeam(idleBeamScale);
        dot.setLocalPosition(ahead * idleDotSteps);
        return;
    }

    // With a wall at point blank the beam shrinks to nothing and the dot returns to its origin,
    // whatever the ray hit. Otherwise a hit 4 units away gives a scale of 142.
    const bool blocked = PlayerShooting::PointBlank == tags::Wall;
    const Color color = hit->object->hasTag(tags::Enemy) && !blocked ? onEnemy : offEnemy;
    beam.get<Sprite>().color = color;
    dot.get<Sprite>().color = color;
    stretchBeam(blocked ? 0 : hit->distance * laserScalePerUnit);
    if (blocked)
        dot.setLocalPosition({});
    else
        dot.setPosition(hit->point);
}
