/*
 * Starts the game at a chosen level and goes straight to its stage on foot, by writing the level
 * statics before the scene is loaded.
 */
#include "support/arena_session.h"

#include "profile/levels/level_info.h"
#include "race/level/level_zones.h"
#include "shooter/tags.h"

using namespace engine;

namespace {

// Insert keeps keys that are already there, so a set or level in the save wins over the choice.
SavedValues choosing(const ArenaChoice& choice, SavedValues save) {
    save.insert({{"levelSet", choice.set}, {"level", choice.level}});
    return save;
}

} // namespace

ArenaSession::ArenaSession(ArenaChoice choice, const SavedValues& save, playtest::Options options)
    : Session(choosing(choice, save), std::move(options)) {
    if (!choice.arena.empty())
        LevelInfo::arena = choice.arena;
    // Stage2 decides: if it is the shooter the fight is scene 2, otherwise scene 1.
    LevelInfo::scenenum = LevelInfo::Stage2 == stageKind::Shooter ? 2 : 1;
    LevelInfo::sceneStage = stageKind::Shooter;
    scene::load(LevelInfo::Stage1 == stageKind::Location ? LevelInfo::arena : sceneName::Shooter);
    (*this)->frames(3);
    if (!choice.waiting)
        (*this)->tap(level_zones::shooter.start);
}

void ArenaSession::empty() {
    for (std::string_view tag : {tags::Enemy, tags::SpawnerPoint})
        for (Object* object : findAllTagged(tag))
            object->destroy();
    (*this)->frames(1);
}

// A diagonal unit vector has about 0.71 on each axis and holds two keys; (0.95, 0.3) holds D
// alone.
void walkByKeys(Controls& keys, Vec2 way) {
    keys.setKey(Key::W, way.y > 0.4f);
    keys.setKey(Key::S, way.y < -0.4f);
    keys.setKey(Key::D, way.x > 0.4f);
    keys.setKey(Key::A, way.x < -0.4f);
}
