#pragma once

#include "engine/physics/placed.h"

#include <array>

namespace engine {

/// Collects a step's contacts, and tells the game of them once the step is over.
class Contacts : public b2ContactListener {
public:
    /// Adds the solid contacts that began in an earlier step and still hold.
    void findLasting(b2World& world);
    void addTrigger(Collider& first, Collider& second, bool begins);
    void report();

    /// Whether telling either side of a trigger contact would reach anyone.
    static bool triggerHeard(const Collider& first, const Collider& second);

private:
    using Callback = Component::Callback;

    struct Event {
        Callback callback;
        Ref<Collider> first;
        Ref<Collider> second;
        std::array<Vec2, b2_maxManifoldPoints> points{};
        std::size_t pointCount = 0;
    };
    struct Recipient {
        Component* component;
        bool firstSide;
    };

    void BeginContact(b2Contact* contact) override;
    void addCollision(b2Contact& contact, Callback callback);
    void deliver(const Event& event);
    /// Calls `visit` for each listener on the collider's own object and on its body's.
    template <class Visit>
    static void eachListener(const Collider& collider, Callback callback, Visit visit);
    static bool heard(const Collider& first, const Collider& second, Callback callback);

    std::vector<Event> events_;
    std::vector<const b2Contact*> begun_;
    std::vector<Recipient> recipients_;
};

} // namespace engine
