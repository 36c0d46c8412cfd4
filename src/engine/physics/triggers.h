#pragma once

#include "engine/physics/placed.h"

namespace engine {

class Simulation;

/// Finds what triggers touch. Box2D's own sensors would miss static walls and skip through thin things.
class Triggers {
public:
    void add(Collider& trigger);
    void move(Collider& trigger, const b2Transform& pose);
    void remove(Collider& trigger);

    /// Hands this step's trigger contacts to the simulation's `contacts`.
    void findContacts(Simulation& simulation);

    const b2DynamicTree& tree() const { return tree_; }
    Collider& at(int proxy) const { return *static_cast<Collider*>(tree_.GetUserData(proxy)); }
    bool mayBeOn(LayerMask mask) const { return (mask & layers_) != 0; }
    /// Calls `visit` for every trigger on those layers that may reach into the box.
    template <class Visit>
    void near(const b2AABB& box, LayerMask mask, Visit visit) const;

private:
    using Pair = std::pair<std::uint64_t, std::uint64_t>;
    struct Meeting {
        Pair pair;
        Collider* trigger;
        Collider* other;
        /// The share of the trigger's path that lay before the meeting.
        float when;
        bool begins;
    };

    void sweep(Collider& trigger, const Simulation& simulation);

    b2DynamicTree tree_;
    std::vector<Collider*> all_;
    LayerMask layers_ = 0;
    /// The last step's contacts, sorted.
    std::vector<Pair> touching_;
    std::vector<Meeting> meetings_;
};

template <class Visit>
void Triggers::near(const b2AABB& box, LayerMask mask, Visit visit) const {
    struct Query {
        const Triggers& triggers;
        LayerMask mask;
        Visit& visit;
        bool QueryCallback(int proxy) {
            if (Collider& trigger = triggers.at(proxy); trigger.placed()->onLayers(mask))
                visit(trigger);
            return true;
        }
    } query{*this, mask, visit};
    if (mayBeOn(mask))
        tree_.Query(&query, box);
}

} // namespace engine
