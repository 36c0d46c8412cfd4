#include "engine/physics/layer_trees.h"

#include <utility>

namespace engine {

namespace {

/// Keeps every shape clear of its leaf's edge, so that a ray that starts on the shape's outline meets the leaf
/// whatever the rounding in the tree's test.
constexpr float leafMargin = 0.01f;

b2AABB boxOf(const Collider::Placed& placed) {
    b2AABB box;
    placed.shape->ComputeAABB(&box, placed.currentPose(), 0);
    box.lowerBound -= {leafMargin, leafMargin};
    box.upperBound += {leafMargin, leafMargin};
    return box;
}

} // namespace

void LayerTrees::add(Collider& solid) {
    Collider::Placed& placed = *solid.placed();
    std::unique_ptr<b2DynamicTree>& tree = trees_.at(static_cast<std::size_t>(placed.layer));
    if (!tree)
        tree = std::make_unique<b2DynamicTree>();
    placed.proxy = tree->CreateProxy(boxOf(placed), &solid);
}

void LayerTrees::move(Collider& solid) {
    const Collider::Placed& placed = *solid.placed();
    // The tree's boxes have a margin, so most moves change nothing.
    trees_[static_cast<std::size_t>(placed.layer)]->MoveProxy(placed.proxy, boxOf(placed), {0, 0});
}

void LayerTrees::moveAll(b2Body& body) {
    for (b2Fixture* fixture = body.GetFixtureList(); fixture; fixture = fixture->GetNext())
        move(colliderOf(*fixture));
}

void LayerTrees::remove(Collider& solid) {
    Collider::Placed& placed = *solid.placed();
    trees_[static_cast<std::size_t>(placed.layer)]->DestroyProxy(std::exchange(placed.proxy, b2_nullNode));
}

} // namespace engine
