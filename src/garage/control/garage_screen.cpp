/*
 * Keeps a shared list that each `GarageScreen` joins when it is built, and serves a screen by
 * calling the live ones that bear its name.
 */
#include "garage/control/garage_screen.h"

#include "engine/core/shared.h"

#include <vector>

using namespace engine;

namespace {
auto& everyScreen = shared<std::vector<Ref<GarageScreen>>>();
}

GarageScreen::GarageScreen(const char* screen) : screen_(screen) {
    std::erase_if(everyScreen, [](const Ref<GarageScreen>& other) { return !other; });
    everyScreen.emplace_back(*this);
}

// `onScreenGui` must not build another `GarageScreen`, because changing the list would break this
// loop.
void GarageScreen::serve(std::string_view screen) {
    for (const Ref<GarageScreen>& block : everyScreen)
        if (block && block->live() && block->screen_ == screen)
            block->onScreenGui();
}
