/*
 * Turns physical contacts into calls on game components, in two phases. While the world steps and
 * the triggers are swept, contacts are only queued as events; `report` then delivers them in queue
 * order and empties the queue. New solid contacts arrive through Box2D's listener call, lasting
 * ones from a walk over the world's contact list, and trigger contacts from outside through
 * `addTrigger`. `findLasting` has to follow the world's step, since it tells old contacts from new
 * by the list that `BeginContact` filled.
 */
#include "engine/physics/contacts.h"

#include <algorithm>

namespace engine {

namespace {

Object& bodyObjectOf(const Collider& collider) {
    const Body* body = collider.body();
    return body ? body->object() : collider.object();
}

} // namespace

template <class Visit>
void Contacts::eachListener(const Collider& collider, Callback callback, Visit visit) {
    const auto visitObject = [&](const Object& object) {
        for (const auto& component : object.components_)
            if (component->wants(callback) && component->live_)
                visit(*component);
    };
    visitObject(collider.object());
    // When the collider sits on its body's own object the two are one, and a second visit would
    // call each listener twice.
    if (const Object& carrier = bodyObjectOf(collider); &carrier != &collider.object())
        visitObject(carrier);
}

bool Contacts::heard(const Collider& first, const Collider& second, Callback callback) {
    bool found = false;
    const auto note = [&](const Component&) { found = true; };
    eachListener(first, callback, note);
    if (!found)
        eachListener(second, callback, note);
    return found;
}

// Either kind of listener will do. One that wants only `TriggerStay` still needs the pair noted on
// its first step, or the next step would take it for new again.
bool Contacts::triggerHeard(const Collider& first, const Collider& second) {
    return heard(first, second, Callback::Trigger) || heard(first, second, Callback::TriggerStay);
}

void Contacts::BeginContact(b2Contact* contact) {
    // Noted even if nobody listens for beginnings, so that `findLasting` does not report the same
    // contact as a lasting one in this step.
    begun_.push_back(contact);
    addCollision(*contact, Callback::Collision);
}

void Contacts::findLasting(b2World& world) {
    // Sorted for the binary search below. The pointers are only compared here, not followed.
    std::ranges::sort(begun_);
    for (b2Contact* contact = world.GetContactList(); contact; contact = contact->GetNext())
        if (contact->IsTouching() && !std::ranges::binary_search(begun_, contact))
            addCollision(*contact, Callback::CollisionStay);
    begun_.clear();
}

void Contacts::addCollision(b2Contact& contact, Callback callback) {
    Collider& first = colliderOf(*contact.GetFixtureA());
    Collider& second = colliderOf(*contact.GetFixtureB());
    if (!heard(first, second, callback))
        return;
    // The points are worked out and copied now, because the event outlives this call and Box2D may
    // change or drop the contact before `report`.
    b2WorldManifold manifold;
    contact.GetWorldManifold(&manifold);
    Event& event = events_.emplace_back(Event{callback, first, second});
    event.pointCount = static_cast<std::size_t>(contact.GetManifold()->pointCount);
    std::transform(manifold.points, manifold.points + event.pointCount, event.points.begin(), fromBox2d);
}

void Contacts::addTrigger(Collider& first, Collider& second, bool begins) {
    events_.push_back({begins ? Callback::Trigger : Callback::TriggerStay, first, second});
}

void Contacts::report() {
    for (const Event& event : events_)
        deliver(event);
    events_.clear();
}

void Contacts::deliver(const Event& event) {
    Collider& first = *event.first;
    Collider& second = *event.second;
    // A handler that ran earlier in the same report may have switched one of the two off.
    if (!first.live() || !second.live())
        return;
    const bool begins = event.callback == Callback::Trigger || event.callback == Callback::Collision;
    // Only beginnings are held back from doomed objects; a lasting contact is still told.
    if (begins && (first.object().doomed() || second.object().doomed()))
        return;

    // Listed beforehand: what the first recipient does must not keep the contact from the rest.
    recipients_.clear();
    eachListener(first, event.callback, [&](Component& listener) { recipients_.push_back({&listener, true}); });
    eachListener(second, event.callback, [&](Component& listener) { recipients_.push_back({&listener, false}); });

    const std::span points(event.points.data(), event.pointCount);
    // Each side is told of the other: listeners of `first` get `ofFirst`, which names the body
    // object of `second`. Both share one span into the event, so the points last only until
    // `report` clears the queue.
    const Collision ofFirst{bodyObjectOf(second), first, second, points};
    const Collision ofSecond{bodyObjectOf(first), second, first, points};
    for (const auto [component, firstSide] : recipients_) {
        const Collision& collision = firstSide ? ofFirst : ofSecond;
        switch (event.callback) {
        case Callback::Trigger:
            component->onTrigger(collision.otherCollider.object());
            break;
        case Callback::TriggerStay:
            component->onTriggerStay(collision.otherCollider.object());
            break;
        case Callback::Collision:
            component->onCollision(collision);
            break;
        // Only four callbacks are ever queued, so what is left here is `CollisionStay`.
        default:
            component->onCollisionStay(collision);
        }
    }
}

} // namespace engine
