#include "shooter/weapons/targeting.h"

#include "engine/core/scene.h"
#include "shooter/layers.h"
#include "shooter/tags.h"

using namespace engine;

namespace {

/// Another enemy in the way is no obstacle: the shot will not be wasted.
bool inSight(Vec2 from, const Object& enemy, float range) {
    const auto hit2 = physics::castRay(from, enemy.position() - from, range, layers::wallsAndEnemies);
    return hit2 && !hit2->object->hasTag(tags::Wall);
}

} // namespace

Object* findTarget(Vec2 from, float maxdist, std::string_view preferred) {
    Object* nearest = nullptr;
    float mindist = maxdist;
    for (Object* enemy : findAllTagged(tags::Enemy)) {
        const float way = distance(from, enemy->position());
        if (way >= maxdist)
            continue;
        const bool sameRank = nearest && enemy->nameHas(preferred) == nearest->nameHas(preferred);
        const bool better = sameRank ? way < mindist : !nearest || enemy->nameHas(preferred);
        // Rays are dear in a crowd, so only an enemy that would win is looked at.
        if (better && inSight(from, *enemy, maxdist)) {
            nearest = enemy;
            mindist = way;
        }
    }
    return nearest;
}

void keepMarkerOn(Object& marker, const Ref<Object>& target) {
    if (marker.active() && target)
        marker.follow(*target);
}
