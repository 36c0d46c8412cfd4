/*
 * Builds a race on top of `Session`. The level goes into the save before the game launches; then
 * the race scene is loaded in place of the garage, and the start button is tapped unless the
 * choice asks to wait. The helpers work relative to the car or through the driver's touch
 * controls.
 */
#include "support/race_session.h"

#include "profile/levels/level_info.h"
#include "race/enemies/level_gameplay.h"
#include "race/level/level_zones.h"

using namespace engine;

namespace {

SavedValues withLevel(SavedValues save, RaceChoice choice) {
    save["levelSet"] = choice.set;
    save["level"] = choice.level;
    return save;
}

} // namespace

RaceSession::RaceSession(const SavedValues& save, RaceChoice choice, playtest::Options options)
    : Session(withLevel(save, choice), std::move(options)) {
    // The race may be either stage of a level, so the number depends on what the first stage is.
    LevelInfo::scenenum = LevelInfo::Stage1 == stageKind::Race ? 1 : 2;
    if (!choice.traffic) {
        // Set before the scene loads, so that its very first frames already run with them.
        LevelGameplay::hardtimer = 1e6f;
        LevelInfo::BulletChance = LevelInfo::HPChance = LevelInfo::RocketChance = 0;
    }
    scene::load(sceneName::Race);
    (*this)->frames(3);
    // Every race opens with one repair kit.
    if (Object* kit = findNamed("HP"); kit && !choice.traffic)
        kit->destroy();
    if (!choice.waiting)
        start();
}

void RaceSession::start() {
    (*this)->tap(level_zones::race.start);
}

Object& RaceSession::put(const Template& recipe, Vec2 offset, float angle) const {
    return spawn(recipe, car().position() + offset, angle);
}

void RaceSession::hold(Rect zone, double seconds) {
    constexpr int finger = 7;
    (*this)->controls().fingerDown(finger, zone.centre());
    (*this)->wait(seconds);
    (*this)->controls().fingerUp(finger);
    (*this)->frames(1);
}
