#include "shooter/weapons/targeting.h"

#include "engine/core/scene.h"
#include "shooter/layers.h"
#include "shooter/tags.h"

#include <utility>

using namespace engine;

namespace {

/// Another enemy in the way is no obstacle: the shot will not be wasted.
bool inSight(Vec2 from, const Object& enemy, float range) {
    const auto hit = physics::castRay(from, enemy.position() - from, range, layers::wallsAndEnemies);
    return hit && !hit->object->hasTag(tags::Wall);
}

} // namespace

Object* findTarget(Vec2 from, float range, std::string_view preferred) {
    Object* best = nullptr;
    std::pair bestRank{true, range};
    for (Object* enemy : findAllTagged(tags::Enemy)) {
        const float way = distance(from, enemy->position());
        if (way >= range)
            continue;
        // Rays are dear in a crowd, so only an enemy that would win is looked at.
        const std::pair rank{!enemy->nameHas(preferred), way};
        if (rank < bestRank && inSight(from, *enemy, range)) {
            best = enemy;
            bestRank = rank;
        }
    }
    return best;
}

void keepMarkerOn(Object& marker, const Ref<Object>& target) {
    if (marker.active() && target)
        marker.follow(*target);
}
