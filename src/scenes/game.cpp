#include "scenes/game.h"

#include "engine/engine.h"
#include "scenes/garage/garage_scene.h"

namespace scenes {

engine::Game game() {
    return {.scenes =
                {
                    {"Garage", buildGarage},

                    {"Level", [] {}},

                    {"Shooter", [] {}},
                    {"JunkYard", [] {}},
                    {"Outskirts", [] {}},
                    {"Polygon", [] {}},
                },
            .advertCard = "advert/card"};
}

} // namespace scenes
