#include "scenes/race/hazards.h"

using namespace engine;

namespace scenes::hazards {

Template barrel() {
    return {"Barrel", [](Object&) {}};
}

Template standingBarrel() {
    return barrel();
}

Template enemyBalloon() {
    return {"BallonJY", [](Object&) {}};
}

} // namespace scenes::hazards
