#pragma once

#include "engine/physics/placed.h"

#include <array>
#include <memory>

namespace engine {

/// The solid colliders once more, in a tree for each layer. Box2D keeps them all in one, so a ray that looks for
/// walls through a crowd would be offered everyone in the crowd; here it never sees the layers outside its mask.
class LayerTrees {
public:
    void add(Collider& solid);
    /// After its fixture has moved.
    void move(Collider& solid);
    void moveAll(b2Body& body);
    void remove(Collider& solid);

    /// Like `b2DynamicTree::RayCast`, over the trees of the mask: `offer(collider, input)` answers with the fraction
    /// to which the ray is cut, 0 to stop, or less to carry on.
    template <class Offer>
    void castRay(b2RayCastInput input, LayerMask mask, Offer offer) const;
    /// Calls `visit` for every solid on those layers that may reach into the box, in no set order.
    template <class Visit>
    void near(const b2AABB& box, LayerMask mask, Visit visit) const;

private:
    static constexpr int layerCount = 32;

    template <class Each>
    void eachTree(LayerMask mask, Each each) const;

    std::array<std::unique_ptr<b2DynamicTree>, layerCount> trees_;
};

template <class Each>
void LayerTrees::eachTree(LayerMask mask, Each each) const {
    for (int layer = 0; layer < layerCount; ++layer)
        if (const b2DynamicTree* tree = trees_[static_cast<std::size_t>(layer)].get(); tree && mask >> layer & 1u)
            if (!each(*tree))
                return;
}

template <class Offer>
void LayerTrees::castRay(b2RayCastInput input, LayerMask mask, Offer offer) const {
    struct Callback {
        const b2DynamicTree* tree;
        Offer& offer;
        float& cut;
        float RayCastCallback(const b2RayCastInput& part, int proxy) {
            const float answer = offer(*static_cast<Collider*>(tree->GetUserData(proxy)), part);
            if (answer >= 0)
                cut = answer;
            return answer;
        }
    };
    // What a hit cuts off one tree's ray is cut off the next tree's too.
    float cut = input.maxFraction;
    eachTree(mask, [&](const b2DynamicTree& tree) {
        input.maxFraction = cut;
        Callback callback{&tree, offer, cut};
        tree.RayCast(&callback, input);
        return cut > 0;
    });
}

template <class Visit>
void LayerTrees::near(const b2AABB& box, LayerMask mask, Visit visit) const {
    struct Callback {
        const b2DynamicTree* tree;
        Visit& visit;
        bool QueryCallback(int proxy) {
            visit(*static_cast<Collider*>(tree->GetUserData(proxy)));
            return true;
        }
    };
    eachTree(mask, [&](const b2DynamicTree& tree) {
        Callback callback{&tree, visit};
        tree.Query(&callback, box);
        return true;
    });
}

} // namespace engine
