/*
 * Moves or turns objects relative to the road, the camera or their parent. Displacements are
 * scaled by the frame time, so they stop when game time does.
 */
#include "race/road/movers.h"

#include "profile/levels/level_info.h"
#include "race/car/car.h"

using namespace engine;

void RoadSet::onStart() {
    object().get<Sprite>().picture = RoadTexture;
}

void RoadDestroy::onStart() {
    // The lifetime shrinks as the pace grows, which keeps the distance at 16 units: at pace 2 the
    // piece lasts 2 seconds.
    object().destroyAfter(4 / Car::LEVELSPEED);
}

void RoadDestroy::onFrame() {
    object().setPosition({object().x() - Car::roadSpeed() * time::frame(), 0});
}

void Parent::onStart() {
    object().setParent(&requireNamed("Main Camera"));
}

void Parent::onFrame() {
    // With `finish` set, `stop` is overwritten on every frame, so a value assigned from outside
    // lasts only without it.
    if (finish)
        stop = LevelInfo::LevelStatus == status::Start;
    // The camera is neither turned nor scaled, and local numbers stay exact however far it has gone.
    if (!stop)
        object().setLocalPosition(object().localPosition() - Vec2{Car::roadSpeed() * time::frame(), 0});
}

Vec2 move::velocity() const {
    return Vec2{x, y} * Car::LEVELSPEED;
}

void move::onFrame() {
    object().setLocalPosition(object().localPosition() + velocity() * time::frame());
}

void povorot::onWake() {
    object().setAngle(z + object().quaternionZ());
}

void setpos::onWake() {
    trash->addForce({250, 0});
    object().jumpTo(object().position() - Vec2{10, 0});
}

void StabAngle::onLateFrame() {
    // Done late in the frame, so that a turn made by the parent earlier in it is cancelled too.
    object().setAngle(0);
}

void y_creplenie::onStart() {
    Cam = requireNamed("Camera");
}

void y_creplenie::onFrame() {
    object().follow(*Cam, {0, height});
}
