/*
 * Places an object's outline in the physics world, either as a trigger or as a Box2D fixture. The
 * carrier is the nearest live body on the object or above it; a solid collider without one gets a
 * static anchor body of its own. catchUp compares the present carrier, transform and layer with
 * those in placed_, and either rebuilds through place or just passes on the new pose. Setters that
 * alter the fixture release it and leave the rebuilding to a later catchUp.
 */
#include "engine/physics/collider.h"

#include "engine/physics/simulation.h"

#include <algorithm>

namespace engine {

namespace {

/// Box2D cannot make a polygon thinner than this.
constexpr float thinnest = 0.006f;

Bounds boundsOf(const std::vector<Vec2>& points, const Affine& transform) {
    // Starts from the first point, so the list must not be empty. A single point gives a box of
    // size zero.
    Bounds box{transform.point(points.front()), transform.point(points.front())};
    for (const Vec2 local : points) {
        const Vec2 p = transform.point(local);
        box = {{std::min(box.min.x, p.x), std::min(box.min.y, p.y)},
               {std::max(box.max.x, p.x), std::max(box.max.y, p.y)}};
    }
    return box;
}

float largestScale(const Affine& transform) {
    // Circles stay round under an uneven scale and take the longer axis.
    return std::max(transform.xAxis.length(), transform.yAxis.length());
}

void makeShape(const Shape& outline, Collider::Placed& placed) {
    const Bounds box = boundsOf(outline.points, placed.toCarrier);
    placed.girth = std::min(box.size().x, box.size().y);
    // A circle has one point and hence girth 0, so it takes this branch: radius 0.5 at scale 2
    // becomes radius 1 and girth 2. A polygon squashed below the limit also lands here, and its
    // radius of 0 is raised to the minimum.
    if (placed.girth < thinnest) {
        placed.circle.m_p = toBox2d(box.centre());
        placed.circle.m_radius = std::max(outline.radius * largestScale(placed.toCarrier), thinnest);
        placed.girth = 2 * placed.circle.m_radius;
        placed.shape = &placed.circle;
        return;
    }
    std::array<b2Vec2, b2_maxPolygonVertices> corners{};
    std::ranges::transform(outline.points, corners.begin(), [&](Vec2 p) { return toBox2d(placed.toCarrier.point(p)); });
    placed.polygon.Set(corners.data(), static_cast<int>(outline.points.size()));
    // The shape pointer leads into the Placed itself, which must therefore not be copied or moved
    // afterwards.
    placed.shape = &placed.polygon;
}

/// Built from local values alone, so it is the very same until the collider really moves on its carrier.
Affine transformOnto(const Object& object, const Object& carrier) {
    // The recursion ends at the carrier, which must be the object or one of its ancestors. Only
    // its scale counts here, since the Box2D body supplies position and angle.
    if (&object == &carrier)
        return Affine::from({}, 0, carrier.worldScale());
    return transformOnto(*object.parent(), carrier) *
           Affine::from(object.localPosition(), object.localAngle(), object.localScale());
}

b2Transform poseOf(const Object& object) {
    return {toBox2d(object.position()), b2Rot(object.angle() * radiansPerDegree)};
}

} // namespace

Shape Shape::circle(float radius, Vec2 centre) {
    return {{centre}, radius};
}

Shape Shape::box(Vec2 size, Vec2 centre) {
    const Vec2 half = size / 2;
    return polygon({centre - half, centre + Vec2{half.x, -half.y}, centre + half, centre + Vec2{-half.x, half.y}});
}

Shape Shape::bevelledBox(Vec2 size, float cut, Vec2 centre) {
    const Vec2 half = size / 2;
    std::vector<Vec2> corners;
    // A 2 by 2 box with a cut of 0.5 yields (0.5, 1), (1, 0.5), (-0.5, 1), (-1, 0.5) and their
    // mirror images below. They do not run around the outline, which is fine because Box2D's Set
    // builds the convex hull.
    for (const Vec2 side : {Vec2{1, 1}, Vec2{-1, 1}, Vec2{-1, -1}, Vec2{1, -1}}) {
        corners.push_back(centre + side * Vec2{half.x - cut, half.y});
        corners.push_back(centre + side * Vec2{half.x, half.y - cut});
    }
    return polygon(std::move(corners));
}

Shape Shape::polygon(std::vector<Vec2> corners) {
    // The upper limit also protects the fixed array that makeShape fills.
    if (corners.size() < 3 || corners.size() > b2_maxPolygonVertices)
        throw Error("a collider needs three to eight corners");
    return {std::move(corners)};
}

Collider::Collider(Shape outline, Contact contact) : shape_(std::move(outline)), contact_(contact) {}

Collider::~Collider() {
    release();
}

void Collider::setTrigger(bool trigger) {
    if (trigger == isTrigger())
        return;
    // With placed_ gone, the next catchUp has to place the collider afresh. It also gets a new id,
    // because place keeps an id only while placed_ exists.
    release();
    contact_ = trigger ? Contact::Trigger : Contact::Solid;
    changed();
}

Collider& Collider::setFriction(float friction) {
    friction_ = friction;
    // Friction is copied into the fixture when it is made, so the fixture has to be made again.
    release();
    changed();
    return *this;
}

Collider& Collider::setBounce(float bounce) {
    bounce_ = bounce;
    release();
    changed();
    return *this;
}

Body* Collider::body() const {
    for (const Object* above = &object(); above; above = above->parent())
        if (above->liveBody_)
            return above->liveBody_;
    return nullptr;
}

Bounds Collider::bounds() const {
    const Affine& transform = object().transform();
    const Bounds box = boundsOf(shape_.points, transform);
    // The radius is 0 for polygons, so only circles grow beyond their points.
    const float reach = shape_.radius * largestScale(transform);
    return {box.min - Vec2{reach, reach}, box.max + Vec2{reach, reach}};
}

void Collider::onEnable() {
    changed();
}

void Collider::onDisable() {
    release();
    forgetPath();
}

void Collider::onStart() {
    pathStart_ = object().position();
}

void Collider::forgetPath() {
    pathStart_.reset();
}

void Collider::catchUp() {
    if (!live())
        return;
    Body* carrier = body();
    // The carrier may not have caught up yet, and a fixture needs its Box2D body.
    if (carrier && !carrier->body_)
        carrier->enter();
    const Object& carrierObject = carrier ? carrier->object() : object();
    const Affine toCarrier = transformOnto(object(), carrierObject);

    if (!placed_ || placed_->body.get() != carrier || placed_->toCarrier != toCarrier ||
        placed_->layer != object().layer())
        return place(carrier, toCarrier);
    // A solid collider on a body needs nothing here, because its fixture moves with that body.
    if (isTrigger())
        Simulation::get().triggers.move(*this, poseOf(carrierObject));
    else if (placed_->anchor) {
        placed_->anchor->SetTransform(toBox2d(object().position()), object().angle() * radiansPerDegree);
        Simulation::get().solids.move(*this);
    }
}

void Collider::place(Body* carrier, const Affine& toCarrier) {
    Simulation& simulation = Simulation::get();
    // A trigger that only changes its shape or its place on a body keeps its contacts.
    const std::uint64_t id = placed_ ? placed_->id : simulation.newColliderId();
    // The id has to be read before this call, which clears placed_.
    release();
    placed_ = std::make_unique<Placed>();
    placed_->id = id;
    placed_->layer = object().layer();
    placed_->body = carrier;
    placed_->toCarrier = toCarrier;
    placed_->pose = poseOf(carrier ? carrier->object() : object());
    makeShape(shape_, *placed_);
    // Triggers get no fixture and no anchor, and release tells them apart by that.
    if (isTrigger())
        return simulation.triggers.add(*this);

    if (!carrier) {
        // A b2BodyDef is static by default, so contacts cannot push the anchor.
        b2BodyDef anchor;
        anchor.position = placed_->pose.p;
        anchor.angle = object().angle() * radiansPerDegree;
        placed_->anchor = simulation.world.CreateBody(&anchor);
    }
    b2FixtureDef fixture;
    fixture.shape = placed_->shape;
    fixture.friction = friction_;
    fixture.restitution = bounce_;
    // Leads from a fixture back to its collider.
    fixture.userData.pointer = reinterpret_cast<std::uintptr_t>(this);
    placed_->fixture = (carrier ? carrier->body_ : placed_->anchor)->CreateFixture(&fixture);
    simulation.solids.add(*this);
    // The new fixture changes how the mass is spread, so this comes after CreateFixture.
    if (carrier)
        carrier->applyMass();
}

void Collider::release() {
    if (!placed_)
        return;
    // The solids let go first, while the fixture still exists.
    if (placed_->fixture)
        Simulation::get().solids.remove(*this);
    if (placed_->anchor) {
        // Destroying the anchor destroys its fixture as well.
        Simulation::get().world.DestroyBody(placed_->anchor);
    } else if (placed_->fixture) {
        placed_->fixture->GetBody()->DestroyFixture(placed_->fixture);
        // Box2D recomputes a body's mass when a fixture is destroyed, and these fixtures have no
        // density, so the body's own mass must be set again.
        placed_->body->applyMass();
    } else {
        Simulation::get().triggers.remove(*this);
    }
    placed_.reset();
}

} // namespace engine
