/*
 * Swaps HUD objects once at the start, by the control setting and the kind of level, then picks
 * the pause button's picture each frame from the level status. A status that is neither paused nor
 * playing keeps the last picture.
 */
#include "race/hud/buttons.h"

#include "profile/levels/level_info.h"
#include "profile/main_menu.h"

using namespace engine;

void buttons::onStart() {
    const auto replace = [](const Ref<Object>& usual, const Ref<Object>& other) {
        usual->hide();
        other->show();
    };
    // Any value but 2 keeps the first layout.
    if (MainMenu::buttons == 2)
        replace(parts_.buttons1, parts_.buttons2);
    if (!LevelInfo::Boss.empty())
        replace(parts_.iconFinish, parts_.iconBoss);
    if (LevelInfo::levelSet == setNumber::Challenge)
        replace(parts_.iconFinish, parts_.iconRecord);
}

void buttons::onFrame() {
    if (LevelInfo::LevelStatus == status::Paused)
        parts_.knopka->picture = parts_.play;
    else if (LevelInfo::playing())
        parts_.knopka->picture = parts_.pause;
}
