#include "garage/levels/level_start.h"

#include "garage/control/controller.h"
#include "profile/cars/car_select.h"
#include "profile/fuel.h"
#include "profile/levels/level_info.h"
#include "profile/saving.h"

using namespace engine;

namespace MainMenu {
namespace {

/// The garage gives the player's own car back when it next loads.
void lendCar(int number) {
    profile::store(CarSelect::carlast, "last", CarSelect::carnumber);
    CarSelect::choose(number);
}

void loadFirstStage() {
    using LevelInfo::Stage1;
    if (Stage1 == stageKind::Location) {
        // Once loaded, a location plays like any other stage on foot.
        Stage1 = stageKind::Shooter;
        scene::load(LevelInfo::arena);
    } else {
        scene::load(Stage1 == stageKind::Race ? sceneName::Race : sceneName::Shooter);
    }
}

} // namespace

void levselect() {
    Petol();
    prefs::writeInt("LockedSet", LockedSet ? 1 : 0);
}

void StartLevel() {
    // A second start in the same frame would charge again, and take the lent car for the player's own.
    if (scene::loading())
        return;
    if (!enoughFuel()) {
        view.PetrolAlert->color = {1, 0.2f, 0.2f, 1};
        return;
    }
    click();
    view.Loading->show();
    if (LevelInfo::Car != 0)
        lendCar(LevelInfo::Car);
    profile::addFuel(-curPetrol);
    loadFirstStage();
}

} // namespace MainMenu
