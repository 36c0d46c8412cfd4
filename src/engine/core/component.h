#pragma once

#include "engine/core/geometry.h"
#include "engine/core/ref.h"

#include <cstdint>
#include <span>

namespace engine {

class Collider;
class Object;

/// Two solid colliders touching, as one side sees it.
struct Collision {
    /// The object of the other body, or of the other collider when that has no body.
    Object& other;
    Collider& ownCollider;
    Collider& otherCollider;
    std::span<const Vec2> points;
};

/// A piece of an object: a picture, a body, a rule of the game. Its object owns it; see `Object::add`.
/// `object()` is not there yet in a constructor: use `onWake`.
class Component : public Tracked {
public:
    Object& object() const { return *object_; }

    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    /// Enabled, on an active object that has woken up.
    bool live() const { return live_; }
    bool started() const { return started_; }
    /// Stops at once, and leaves its object at the end of the frame.
    void remove();

protected:
    /// Once, when the object is first active.
    virtual void onWake() {}
    virtual void onEnable() {}
    virtual void onDisable() {}
    /// Once, after waking and before the first of the callbacks below.
    virtual void onStart() {}
    /// When `live()` changes, before `onEnable` or `onDisable`; for kinds of component that are kept in lists.
    virtual void onLifeChanged() {}

    // The defaults below take the component off that callback's list, so an override must not call them.

    /// Every physics step (`time::step` seconds of game time), before the bodies move.
    virtual void onStep() { decline(Callback::Step); }
    virtual void onFrame() { decline(Callback::Frame); }
    /// After every component's `onFrame`.
    virtual void onLateFrame() { decline(Callback::LateFrame); }
    /// Twice a frame.
    virtual void onGui() { decline(Callback::Gui); }
    /// A contact with or of a trigger began. `other` is the other collider's own object.
    virtual void onTrigger(Object& /*other*/) { decline(Callback::Trigger); }
    /// Every later step of that contact.
    virtual void onTriggerStay(Object& /*other*/) { decline(Callback::TriggerStay); }
    virtual void onCollision(const Collision&) { decline(Callback::Collision); }
    virtual void onCollisionStay(const Collision&) { decline(Callback::CollisionStay); }

private:
    friend class Object;
    friend class World;
    friend class Contacts;

    enum class Callback : std::uint8_t { Step, Frame, LateFrame, Gui, Trigger, TriggerStay, Collision, CollisionStay };
    void decline(Callback callback) { declined_ |= 1u << static_cast<unsigned>(callback); }
    bool wants(Callback callback) const { return !(declined_ >> static_cast<unsigned>(callback) & 1u); }
    void refreshLife();

    Object* object_ = nullptr;
    std::uint64_t serial_ = 0;
    unsigned declined_ = 0;
    bool enabled_ = true;
    bool awake_ = false;
    bool live_ = false;
    bool started_ = false;
    bool removed_ = false;
};

/// A component that carries a rule of the game.
class Behaviour : public Component {};

} // namespace engine
