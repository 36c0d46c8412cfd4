/*
 * Preloads the pictures for this level's traffic, boss and escorts, then creates the object that
 * runs the spawning and hands it `enemy` as the maker of vehicles.
 */
#include "scenes/enemies/spawn_director.h"

#include "engine/engine.h"
#include "profile/levels/level_info.h"
#include "race/enemies/spawn_tables.h"
#include "scenes/effects/effects.h"
#include "scenes/enemies/endless_challenge.h"
#include "scenes/enemies/roster.h"

using namespace engine;

namespace scenes {
namespace {

/// Only what this level can send.
void preloadLevel() {
    effects::preload();
    preloadPictures("enemies/gear");
    for (const TrafficRow& row : trafficOf(LevelInfo::Fraction, LevelInfo::Hard))
        preloadEnemy(row.kind);
    if (const auto boss = bossKind(LevelInfo::Boss))
        preloadEnemy(*boss);
    // The loop goes through every roll, so whichever escorts are drawn later already have their
    // pictures.
    for (int roll = 0; roll < escortRolls; ++roll)
        for (const EnemyKind escort : escortsOf(LevelInfo::Boss, roll))
            preloadEnemy(escort);
}

} // namespace

void addSpawnDirector(const PickUpTemplates& pickUps) {
    preloadLevel();
    create("Spawn director").add<LevelGameplay>(enemy, pickUps);
    if (LevelInfo::LevelName == levelName::OncomingTraffic)
        addEndlessChallenge(requireNamed("Main Camera"));
}

} // namespace scenes
