/*
 * Eases the camera after a point led ahead of the hero and keeps its centre inside limits taken
 * from the ground sprite. In each step the move comes first and the limits are refreshed after it,
 * so a target is clamped by those of the step before. Waking therefore computes the limits before
 * it looks for the player, since finding him jumps straight to a clamped target.
 */
#include "shooter/follow_camera.h"

#include "engine/engine.h"
#include "shooter/tags.h"

#include <algorithm>

using namespace engine;

void Camera2DFollowTDS::onWake() {
    _inst = this;
    if (const Object* ground = findTagged(tags::Ground))
        boundsMap = ground->find<Sprite>();
    cam = object().get<Camera>();
    CalculateBounds();
    FindPlayer();
}

void Camera2DFollowTDS::onStart() {
    if (player)
        object().jumpTo(player->position());
}

void Camera2DFollowTDS::onStep() {
    if (player)
        Follow();
    CalculateBounds_inst();
}

void Camera2DFollowTDS::FindPlayer_inst() {
    player = findTagged(tags::Player);
    if (player)
        object().jumpTo(target());
}

void Camera2DFollowTDS::CalculateBounds_inst() {
    if (!boundsMap)
        return;
    const Bounds view = Camera2DBounds();
    const Bounds ground = boundsMap->bounds();
    // The view is relative to the camera's centre, so ground from -10 to 10 and a half view of 4
    // give -6 to 6.
    min = ground.min + view.max;
    max = ground.max + view.min;
}

Bounds Camera2DFollowTDS::Camera2DBounds() const {
    return {-cam->halfSize(), cam->halfSize()};
}

Vec2 Camera2DFollowTDS::Mouse() const {
    return cam->screenToWorld(input::pointer());
}

Vec2 Camera2DFollowTDS::MoveInside(Vec2 current, Vec2 pMin, Vec2 pMax) const {
    if (!useBounds || !boundsMap)
        return current;
    // Not std::clamp: over a ground smaller than the view the limits cross.
    return {std::min(std::max(current.x, pMin.x), pMax.x), std::min(std::max(current.y, pMin.y), pMax.y)};
}

Vec2 Camera2DFollowTDS::target() const {
    const Vec2 direction = face == Mode::Cursor ? (Mouse() - player->position()).normalized() : player->right();
    return MoveInside(player->position() + direction * offset, min, max);
}

void Camera2DFollowTDS::Follow() {
    object().setPosition(blend(object().position(), target(), smooth * time::step));
}
