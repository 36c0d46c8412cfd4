/*
 * Turns a tap on the car list into a new chosen car and redraws the list around it. `onScreenGui`
 * finds the tapped row and hands its car to `choose`, which settles the lock, records the choice
 * and then calls the redraws. `Activ` ends by asking for `buyStatus::Redraw`, which
 * `CarShop::onFrame` answers when it next runs.
 */
#include "garage/cars/car_list.h"

#include "garage/cars/car_shop.h"
#include "garage/control/controller.h"
#include "profile/cars/car_select.h"
#include "profile/cars/progression.h"
#include "profile/fuel.h"
#include "profile/levels/level_info.h"
#include "race/level/fade.h"

using namespace engine;

namespace {

struct Prize {
    int car;
    int set;
};

constexpr auto prizes = std::to_array<Prize>({
    {carNumber::Rozedor, 1},
    {carNumber::Zeziz, 2},
    {carNumber::Vrell, 3},
    {carNumber::Zize, 4},
    {carNumber::Zuvudo, 5},
});

// In world units.
constexpr float topRowY = 1.578f;
constexpr float rowPitch = 0.349f;

/// So far below dark that the lamp takes a moment to come on.
constexpr float lampOff = -250;

void choose(int car) {
    MainMenu::LockedCar = car_list::locked(car);
    MainMenu::play("car");
    CarSelect::choose(car);
    MainMenu::Activ();
    MainMenu::Tun();
    MainMenu::CurrentCarTTH();
}

} // namespace

// A prize car stays locked until its level set is finished, and another car is locked as long as
// the shop sells it. Razudu is in neither group, so it is never locked.
bool car_list::locked(int car) {
    for (const Prize& prize : prizes)
        if (prize.car == car)
            return !LevelInfo::setFinished(prize.set);
    return CarShop::sells(car);
}

void MainMenu::Activ() {
    const car_list::View& list = car_list::view;
    list.page1->show();
    FADE::B = lampOff;
    FADE::pause = pause;
    Petol();

    for (std::size_t row = 0; row < car_list::rows.size(); ++row) {
        // Even the chosen car goes off first: coming on again is what makes it read its paint and parts.
        list.car[row]->hide();
        list.art[row]->hide();
        if (car_list::rows[row] != CarSelect::carnumber)
            continue;
        // Row 2 puts the marker at 1.578 - 2 * 0.349 = 0.88.
        list.slot->setPosition({list.slot->x(), topRowY - rowPitch * static_cast<float>(row)});
        list.car[row]->show();
        list.art[row]->show();
    }
    CarShop::BuyStatus = buyStatus::Redraw;
}

CarList::CarList() : GarageScreen(menuScreen::Cars) {}

void CarList::onScreenGui() {
    if (MainMenu::taplock > 0)
        return;
    for (std::size_t row = 0; row < car_list::rows.size(); ++row)
        if (MainMenu::silentZone(car_list::rowZone(row)))
            choose(car_list::rows[row]);

    if (CarShop::BuyStatus == buyStatus::Offered && MainMenu::silentZone(car_list::buyZone)) {
        MainMenu::play("bum");
        CarShop::BuyStatus = buyStatus::Pressed;
    }
    // Written on every pass that gets this far, so a lock lifted by a purchase is saved here too.
    prefs::writeInt("LockedCar", MainMenu::LockedCar ? 1 : 0);
}
