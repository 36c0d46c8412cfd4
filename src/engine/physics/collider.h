#pragma once

#include "engine/physics/physics_part.h"

#include <memory>
#include <optional>
#include <vector>

namespace engine {

class Body;

/// An outline in its object's local units; it is turned and scaled with the object.
struct Shape {
    static Shape circle(float radius, Vec2 centre = {});
    static Shape box(Vec2 size, Vec2 centre = {});
    /// A box with its corners cut off by `cut`, which slides past things more easily.
    static Shape bevelledBox(Vec2 size, float cut, Vec2 centre = {});
    /// Convex, of three to eight corners.
    static Shape polygon(std::vector<Vec2> corners);

    /// A circle has one point, its centre.
    std::vector<Vec2> points;
    float radius = 0;
};

enum class Contact {
    Solid,
    /// Stops nothing, and reports whatever it overlaps or passes through: bodies, walls and other triggers.
    Trigger,
};

/// Belongs to the nearest body up the parent chain. Without one it stands still, or goes where its object is put.
class Collider : public PhysicsPart {
public:
    explicit Collider(Shape outline, Contact contact = Contact::Solid);
    ~Collider() override;

    const Shape& shape() const { return shape_; }
    bool isTrigger() const { return contact_ == Contact::Trigger; }
    void setTrigger(bool trigger);
    Collider& setFriction(float friction);
    Collider& setBounce(float bounce);

    /// Null when it has none.
    Body* body() const;
    /// The box that it covers in the world.
    Bounds bounds() const;

    /// For the engine: how the simulation holds it, or null while it does not.
    struct Placed;
    Placed* placed() const { return placed_.get(); }

private:
    friend class Body;
    friend class Triggers;

    void onEnable() override;
    void onDisable() override;
    void onStart() override;
    void catchUp() override;
    void forgetPath() override;
    void place(Body* carrier, const Affine& toCarrier);
    void release();

    Shape shape_;
    Contact contact_;
    float friction_ = 0.2f;
    float bounce_ = 0;
    std::unique_ptr<Placed> placed_;
    /// Where a trigger's sweep begins: its object's position at its start, and then after each step.
    std::optional<Vec2> pathStart_;
    bool pathStartTested_ = false;
};

} // namespace engine
