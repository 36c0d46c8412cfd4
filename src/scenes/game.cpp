#include "scenes/game.h"

#include "engine/engine.h"
#include "scenes/garage/garage_scene.h"
#include "scenes/race/race_scene.h"

namespace scenes {

engine::Game game() {
    return {.scenes =
                {
                    {"Garage", buildGarage},

                    {"Level", buildRace},

                    {"Shooter", [] {}},
                    {"JunkYard", [] {}},
                    {"Outskirts", [] {}},
                    {"Polygon", [] {}},
                },
            .advertCard = "advert/card"};
}

} // namespace scenes
