#include "attempt.h"

#include "playtest/autoplay/autoplay.h"
#include "profile/levels/level_info.h"
#include "race/level/level_zones.h"

using namespace engine;
using LevelInfo::LevelStatus;

namespace {

/// In seconds; the marathon takes about half of it.
constexpr double longestStage = 600;
/// Long enough for a won stage to wind down, and for its screen or the next stage to come up.
constexpr double windDown = 3;

} // namespace

bool playToTheEnd(Session& game) {
    do {
        playtest::autoplay(*game, longestStage);
    } while (LevelStatus == status::Won && game->waitUntil([] { return LevelStatus == status::Start; }, windDown));
    return LevelStatus == status::Won;
}

void returnToGarage(Session& game) {
    const level_zones::Zones& zones = scene::name() == sceneName::Race ? level_zones::race : level_zones::shooter;
    if (LevelInfo::playing()) {
        game->tap(zones.pause);
        game->tap(zones.pauseExit);
    } else {
        // The button is here whether it stands alone or beside another.
        game->tap(zones.menuAlone.part({0, 0, 0.5f, 1}));
    }
    ASSERT_TRUE(game->waitUntil([] { return scene::name() == sceneName::Garage; })) << "stuck at " << LevelStatus;
    game->wait(0.2);
}
