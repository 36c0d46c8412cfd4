#include "scenes/game.h"

#include "engine/engine.h"
#include "scenes/garage/garage_scene.h"
#include "scenes/race/race_scene.h"
#include "scenes/shooter/shooter_scenes.h"
#include "scenes/shooter/shooting_range.h"

namespace scenes {

engine::Game game() {
    return {.scenes =
                {
                    {"Garage", buildGarage},

                    {"Level", buildRace},

                    {"Shooter", buildArenas},
                    {"JunkYard", buildJunkYard},
                    {"Outskirts", buildOutskirts},
                    {"Polygon", buildShootingRange},
                },
            .advertCard = "advert/card"};
}

} // namespace scenes
