// Where an object is, and where it is drawn.

#include "engine/core/clock.h"
#include "engine/core/object.h"
#include "engine/physics/physics_part.h"

namespace engine {

namespace {
/// Nothing travels this far in one physics step: it has been put there.
constexpr float longestStride = 3;
} // namespace

// Worked out on demand and kept until `moved` marks it stale. Refreshing a child refreshes its
// parents too, so below a stale object everything is stale, which `moved` relies on.
const Affine& Object::transform() const {
    if (transformStale_) {
        const Affine local = Affine::from(localPosition_, localAngle_, localScale_);
        transform_ = parent_ ? parent_->transform() * local : local;
        transformStale_ = false;
    }
    return transform_;
}

Affine Object::drawnTransform() const {
    const Clock& clock = Clock::get();
    // At a step share of 0.25 this is 0.75: a stride of 2 units is drawn 1.5 units short of its
    // end.
    const float behind = 1 - clock.stepShare();
    Affine drawn = transform();
    for (const Object* link = this; link; link = link->parent_) {
        if (const Object* leader = link->leader_.get()) {
            // The follower takes on the leader's lag, which already includes that of the leader's
            // parents. Strides from this link upwards are left out, or the two would drift apart
            // on screen.
            drawn.origin += leader->drawnTransform().origin - leader->position();
            break;
        }
        const Stride& stride = link->stride_;
        // A stride from an earlier step has been drawn in full already.
        if (stride.step != clock.steps)
            continue;
        if (stride.turn != 0) {
            // Turns the picture back around this link's position: the pivot is moved to the
            // origin, and the transform from `Affine::from` turns and puts it back. A turn of 10
            // degrees at 0.75 behind is undone by 7.5.
            drawn.origin -= link->position();
            drawn = Affine::from(link->position(), -stride.turn * behind, {1, 1}) * drawn;
        }
        drawn.origin -= stride.offset * behind;
    }
    return drawn;
}

Object::Stride& Object::currentStride() {
    // The first move in a new step starts from nothing; later moves in the same step add up.
    if (const std::uint64_t step = Clock::get().steps; stride_.step != step)
        stride_ = {.step = step};
    return stride_;
}

void Object::moved(bool tellPhysics) {
    // A stale object has only stale children, so there is nothing left to mark. Physics must still
    // be told, since a stale transform doesn't show that it was.
    if (transformStale_ && !tellPhysics)
        return;
    transformStale_ = true;
    if (tellPhysics)
        for (const Ref<PhysicsPart>& part : physicsParts_)
            if (part)
                part->changed();
    for (Object* child : children_)
        child->moved(tellPhysics);
}

void Object::forgetPaths() {
    for (const Ref<PhysicsPart>& part : physicsParts_)
        if (part)
            part->forgetPath();
    for (Object* child : children_)
        child->forgetPaths();
}

Vec2 Object::toParentSpace(Vec2 worldPosition) const {
    if (!parent_)
        return worldPosition;
    // Subtracting first keeps the precision far down a long road.
    const Affine& space = parent_->transform();
    // The origin is already subtracted, so only the axes are undone; `point` would apply the
    // translation again.
    return space.inverse().vector(worldPosition - space.origin);
}

Object& Object::setPosition(Vec2 position) {
    return setLocalPosition(toParentSpace(position));
}

Object& Object::setLocalPosition(Vec2 position) {
    // Any explicit placement ends following, even one that changes nothing.
    leader_ = {};
    if (position == localPosition_)
        return *this;
    const Vec2 shift = position - localPosition_;
    // Strides are kept in world units. Under a parent of scale 2, a local shift of 1 travels 2 and
    // is smoothed, while a shift of 2 travels 4 and counts as a jump.
    const Vec2 travel = parent_ ? parent_->transform().vector(shift) : shift;
    const bool jump = travel.length() > longestStride;
    if (Clock::get().stepping && built_ && !jump)
        currentStride().offset += travel;
    else
        stride_.offset = {};
    localPosition_ = position;
    moved(true);
    if (jump)
        forgetPaths();
    return *this;
}

Object& Object::jumpTo(Vec2 position) {
    setPosition(position);
    // Clears the turn as well as the offset. The paths are forgotten here too because
    // `setPosition` does so only for long moves.
    stride_ = {};
    forgetPaths();
    return *this;
}

Object& Object::follow(Object& leader, Vec2 offset) {
    setPosition(leader.position() + offset);
    // Must come after `setPosition`, which clears the leader.
    leader_ = leader;
    return *this;
}

void Object::placeByPhysics(Vec2 position, float degrees) {
    // The old angle and position are read before the fields change, since the stride is the
    // difference. From 350 to 10 degrees adds a turn of 20, not -340.
    const float was = angle();
    Stride& stride = currentStride();
    stride.offset += position - this->position();
    stride.turn += turnBetween(was, degrees);
    leader_ = {};
    localPosition_ = toParentSpace(position);
    localAngle_ = wrapAngle(parent_ ? degrees - parent_->angle() : degrees);
    // The placement came from physics, so physics isn't told about it again.
    moved(false);
}

Object& Object::setZ(float z) {
    z_ = z;
    return *this;
}

float Object::angle() const {
    return parent_ ? wrapAngle(parent_->angle() + localAngle_) : localAngle_;
}

Object& Object::setAngle(float degrees) {
    return setLocalAngle(parent_ ? degrees - parent_->angle() : degrees);
}

Object& Object::setLocalAngle(float degrees) {
    // Wrapped before comparing, so 360 on an object at 0 counts as no change.
    const float angle = wrapAngle(degrees);
    if (angle == localAngle_)
        return *this;
    if (Clock::get().stepping && built_)
        currentStride().turn += turnBetween(localAngle_, angle);
    else
        stride_.turn = 0;
    localAngle_ = angle;
    moved(true);
    return *this;
}

float Object::quaternionZ() const {
    // A turn about z has the sine of half its angle as this term: 90 degrees gives about 0.707.
    return std::sin(angle() / 2 * radiansPerDegree);
}

Object& Object::setLocalScale(Vec2 scale) {
    if (scale != localScale_) {
        localScale_ = scale;
        moved(true);
    }
    return *this;
}

} // namespace engine
