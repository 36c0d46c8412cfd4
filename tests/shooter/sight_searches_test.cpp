#include "engine/core/scene.h"
#include "engine/physics/physics.h"
#include "hero/yard.h"
#include "scenes/shooter/enemies/enemy_templates.h"
#include "shooter/enemies/enemy.h"
#include "shooter/layers.h"
#include "shooter/tags.h"
#include "shooter/weapons/targeting.h"

#include <random>

using namespace engine;

// The searches of the aim and of the herd cast no ray towards an enemy that could not win. These cast them all.
namespace {

constexpr const char* riflemanWord = "Strelok";
constexpr float herdRange = 3;

/// Riflemen first: the first one in range displaces any zombie, later ones only when nearer.
Object* targetByEveryRay(Vec2 from, float maxdist) {
    Object* nearest = nullptr;
    float mindist = 100;
    bool riflemanChosen = false;
    for (Object* enemy : findAllTagged(tags::Enemy)) {
        const auto hit = physics::castRay(from, enemy->position() - from, maxdist, layers::wallsAndEnemies);
        if (!hit || hit->object->hasTag(tags::Wall))
            continue;
        const float d = distance(from, enemy->position());
        const bool rifleman = enemy->nameHas(riflemanWord);
        if (d < maxdist && ((rifleman && !riflemanChosen) || (d < mindist && (!riflemanChosen || rifleman)))) {
            nearest = enemy;
            mindist = d;
            riflemanChosen = riflemanChosen || rifleman;
        }
    }
    return nearest;
}

/// The nearest neighbour whose ray's second hit, after the searcher himself, is an enemy who sees the hero.
Object* leaderByEveryRay(const Object& self) {
    Object* leader = nullptr;
    float best = 100;
    for (Object* other : findAllTagged(tags::Enemy)) {
        if (other == &self)
            continue;
        const auto hits = physics::castRayAll(self.position(), other->position() - self.position(), herdRange,
                                              layers::wallsAndEnemies);
        const float d = distance(self.position(), other->position());
        const Enemy* second = hits.size() >= 2 ? hits[1].object->find<Enemy>() : nullptr;
        if (second && second->seePlayer == 1 && d < best && d < herdRange) {
            leader = other;
            best = d;
        }
    }
    return leader;
}

/// A crowd of every kind among a few walls, some of whom see the hero.
void layOut(Yard& yard, std::mt19937& random) {
    std::uniform_real_distribution<float> across(-4, 4), length(0.1f, 2);
    for (int n = 0; n < 5; ++n)
        yard.wall({across(random), across(random)}, {length(random), length(random)});
    for (int n = 0; n < 40; ++n)
        spawn(scenes::foe(static_cast<scenes::Foe>(random() % 6)), Vec2{across(random), across(random)});
    yard->frames(1);
    for (Enemy* enemy : yard.all<Enemy>())
        enemy->seePlayer = random() % 3 == 0 ? 1 : 0;
}

} // namespace

TEST(SightSearches, FindWhatCastingEveryRayFinds) {
    int targets = 0, leaders = 0;
    for (unsigned seed = 1; seed <= 12; ++seed) {
        SCOPED_TRACE(testing::Message() << "seed " << seed);
        std::mt19937 random(seed);
        Yard yard;
        layOut(yard, random);
        std::uniform_real_distribution<float> across(-4, 4);
        for (int n = 0; n < 30; ++n) {
            const Vec2 from{across(random), across(random)};
            for (float maxdist : {1.5f, 2.8f, 4.5f, 7.f}) {
                Object* expected = targetByEveryRay(from, maxdist);
                EXPECT_EQ(findTarget(from, maxdist, riflemanWord), expected)
                    << from.x << ", " << from.y << " within " << maxdist;
                targets += expected != nullptr;
            }
        }
        for (Enemy* enemy : yard.all<Enemy>()) {
            Object* expected = leaderByEveryRay(enemy->object());
            EXPECT_EQ(enemy->findHerdLeader(), expected);
            leaders += expected != nullptr;
        }
    }
    // Neither search may pass by finding nobody.
    EXPECT_GT(targets, 100);
    EXPECT_GT(leaders, 50);
}
