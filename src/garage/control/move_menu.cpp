/*
 * Moves the camera by two forces: a spring in each physics step and a push from the fingers in
 * each frame. Opening or closing the storage jumps past the spring.
 */
#include "garage/control/move_menu.h"

#include "engine/input/input.h"
#include "garage/control/grid.h"

using namespace engine;

namespace {
/// The force on the camera for each pixel that a finger moves.
constexpr float fingerPull = -0.1f;
} // namespace

void MoveMenu::onStart() {
    object().jumpTo(target1->position());
}

void MoveMenu::onStep() {
    const Vec2 storagepos = grid::worldPosition(grid::storage, grid::ground);
    // `lastpos` doubles as the sign that the jump is done, so each opening jumps once and each
    // closing returns once.
    if (MainMenu::StorageOn && !lastpos) {
        lastpos = object().position();
        object().jumpTo(storagepos);
    } else if (!MainMenu::StorageOn && lastpos) {
        object().jumpTo(*lastpos);
        lastpos.reset();
    }
    // The target changes together with the jump; otherwise the spring would drag the camera out of
    // the storage and back to the mark.
    const Vec2 target = MainMenu::StorageOn ? storagepos : target1->position();
    blue->addForce((target - blue->object().position()) * k);
}

void MoveMenu::onFrame() {
    for (const Touch& touch : input::touches())
        blue->addForce(touch.movement * fingerPull);
}
