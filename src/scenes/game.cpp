#include "scenes/game.h"

#include "engine/engine.h"

namespace scenes {

engine::Game game() {
    return {.scenes =
                {
                    {"Garage", [] { engine::create("Camera").add<engine::Camera>(2.91f); }},

                    {"Level", [] {}},

                    {"Shooter", [] {}},
                    {"JunkYard", [] {}},
                    {"Outskirts", [] {}},
                    {"Polygon", [] {}},
                },
            .advertCard = "advert/card"};
}

} // namespace scenes
