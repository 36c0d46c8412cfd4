/*
 * Adds up time outside the start status and swaps one group of objects for the next at each
 * threshold.
 */
#include "race/enemies/unlim_gameplay.h"

#include "engine/core/time.h"
#include "profile/levels/level_info.h"

using namespace engine;

void UnlimGameplay::onFrame() {
    constexpr std::array endsAt{20.f, 60.f, 100.f, 200.f, 300.f};
    if (LevelInfo::LevelStatus != status::Start)
        Timer += time::frame();
    // At 20 seconds `Modnum` goes from 1 to 2. After the fifth swap it is 6, which ends the
    // stepping for good.
    while (Modnum <= std::ssize(endsAt) && Timer >= endsAt[Modnum - 1]) {
        mode[Modnum - 1]->hide();
        (Modnum < std::ssize(mode) ? mode[Modnum] : modeTank)->show();
        ++Modnum;
    }
}
