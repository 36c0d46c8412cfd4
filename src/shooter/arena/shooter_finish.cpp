/*
 * Counts the kills a stage needs, shows how many remain, and lets the hero out once they are made.
 * Enemies raise the shared currentKills as they die; Kills is worked out once, at the start.
 */
#include "shooter/arena/shooter_finish.h"

#include "engine/core/scene.h"
#include "engine/sound/sound_source.h"
#include "profile/levels/level_info.h"
#include "profile/main_menu.h"
#include "shooter/enemies/spawner_point.h"
#include "shooter/tags.h"

using namespace engine;

bool ShooterFinish::freeRoam() {
    return LevelInfo::levelSet == setNumber::Locations || scene::name() == sceneName::Range;
}

void ShooterFinish::onStart() {
    currentKills = 0;
    Cam = findTagged(tags::MainCamera);
    // Kills then stays 0, which keeps the exit open and the spawners' endless limits out of the
    // sum.
    if (freeRoam())
        KillAll = false;
    if (!KillAll)
        return;
    Kills = static_cast<int>(findAllTagged(tags::Enemy).size());
    // Four enemies and two spawners with a limit of 5 make 14.
    for (const Object* point : findAllTagged(tags::SpawnerPoint))
        Kills += point->get<SpawnerPoint>().limit;
}

void ShooterFinish::onFrame() {
    remainingKills = Kills - currentKills;
    if (freeRoam())
        text->text = "EXIT";
    else
        text->text = remainingKills > 0 ? "ENEMIES: " + std::to_string(remainingKills) : "";
}

void ShooterFinish::onTrigger(Object& other) {
    // winStage comes last, so it is called only for the hero and only with the target met.
    if (!other.hasTag(tags::Player) || currentKills < Kills || !LevelInfo::winStage())
        return;
    sound::playAt(finishsound, (Cam ? *Cam : object()).position(), MainMenu::sound);
    object().destroy();
}
