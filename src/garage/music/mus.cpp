/*
 * Plays loops by switching their objects on, and keeps all of them at the player's music volume.
 */
#include "garage/music/mus.h"

#include "engine/core/random.h"
#include "engine/core/scene.h"
#include "profile/main_menu.h"

using namespace engine;

void mus::onStart() {
    // With the music off at the start no loop is drawn, and turning it up later brings back only
    // the first.
    if (MainMenu::mus == 0)
        return;
    followVolume();
    // The upper bound is excluded, so this gives 1 to 3. A 1 picks the first loop, and then no
    // other joins it.
    random = engine::random::integer(1, 4);
    music[static_cast<std::size_t>(random - 1)]->object().show();
}

void mus::onFrame() {
    if (scene::number() != 0)
        return;
    followVolume();
    music.front()->object().setActive(MainMenu::mus != 0);
}

void mus::followVolume() {
    for (const auto& loop : music)
        loop->volume = MainMenu::mus;
}
