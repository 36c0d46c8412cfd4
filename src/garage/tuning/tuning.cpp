/*
 * Turns touches on the tuning screen into worn paints, fitted parts and purchases, then redraws
 * the shared `view`. `MainMenu::current` holds the selected slot: `testCells` sets it, and
 * `testStrip`, `labelStrip` and `MainMenu::Tun` read it. Whether `BuyPaint` is active also decides
 * if the strip takes touches, so hiding it ends the offer. A change of selection or state must be
 * followed by `redraw`, which moves the frame, the covers and the texts.
 */
#include "garage/tuning/tuning.h"

#include "garage/control/controller.h"
#include "garage/tuning/catalogue.h"
#include "profile/cars/cars.h"
#include "profile/levels/level_info.h"
#include "profile/saving.h"

#include <algorithm>

using namespace engine;
using MainMenu::current;

namespace tuning {
namespace {

// Far outside the places that `framePlace` gives, whose x lies between 9 and 11.
constexpr Vec2 frameOutOfSight{100, 0};

/// They share one hatch.
constexpr std::array vrellTurrets{Part::VrelMiniLenta, Part::VrelMaxLenta, Part::VrelMinigun};

bool isPaint(int slot) {
    return slot >= 0 && slot <= lastPaint;
}

// A slot without a part reads as `NotOwned`, so its cover stays up and the strip would say Buy.
int stateOfPartIn(int slot) {
    const std::optional<Part> part = profile::partInSlot(CarSelect::carnumber, slot);
    return part ? profile::stateOf(*part) : partState::NotOwned;
}

// Paints ask for no experience. Parts index from `firstPartSlot`: slot 9 of car 1 reads `exp[1]`,
// which is 800.
int experienceFor(const CarRecord& car, int slot) {
    return slot < firstPartSlot ? 0 : car.facts->exp[slot - firstPartSlot];
}

void markCells() {
    const CarRecord* car = profile::chosenCar();
    if (car && isPaint(car->wornPaint))
        for (int slot = 0; slot <= lastPaint; ++slot)
            view.slot[slot]->setActive(slot != car->wornPaint);
    for (int slot = firstPartSlot; slot < catalogueSlots; ++slot)
        view.slot[slot]->setActive(stateOfPartIn(slot) != partState::Installed);
}

void describeSelection() {
    // Cleared before the lookup, so that a slot without an entry leaves no old text behind.
    MainMenu::clearItemTexts();
    MainMenu::view.TextBonus->text.clear();
    const Entry* entry = entryFor(CarSelect::carnumber, current);
    if (!entry)
        return;
    const CarRecord& car = *profile::chosenCar();
    MainMenu::price = car.facts->p[current];
    MainMenu::exp = static_cast<float>(experienceFor(car, current));
    MainMenu::view.TextName->text = entry->name.text();
    MainMenu::view.TextOpicanie->text = entry->description.text();
}

void redraw() {
    MainMenu::Activ();
    MainMenu::Tun();
}

void leaveFor(float row) {
    MainMenu::lev = row;
    view.BuyPaint->hide();
    view.Unavailable->hide();
    current = MainMenu::noSelection;
    // `describeSelection` leaves both numbers alone when it finds no entry, so they are reset
    // here, before the redraw.
    MainMenu::price = 0;
    MainMenu::exp = 0;
    redraw();
    if (row == grid::top)
        MainMenu::TTH();
}

void selectPaint(CarRecord& car, int paint) {
    const int state = car.Paint[paint];
    // An owned paint is worn as soon as it is touched; the strip then stays hidden, as there is
    // nothing to confirm.
    if (state == paintState::Owned)
        car.wear(paint);
    view.BuyPaint->setActive(state == paintState::Buyable);
    view.Unavailable->setActive(state == paintState::Locked && paint > 1);
}

void testCells(CarRecord& car) {
    for (int slot = 0; slot < catalogueSlots; ++slot) {
        // An empty cell is passed over before its zone is tested, so touching it keeps the current
        // selection.
        const bool filled = isPaint(slot) || profile::partInSlot(car.facts->number, slot);
        if (!filled || !MainMenu::zone(cellZone(slot)))
            continue;
        current = slot;
        if (isPaint(slot))
            selectPaint(car, slot);
        else
            view.BuyPaint->show();
        redraw();
    }
}

void showOnly(const Ref<Object>& label) {
    // `Unavailable` is in the list too, so any label on the strip also takes down the notice of a
    // locked paint.
    for (const Ref<Object>& face : {view.Buy, view.Select, view.Remove, view.Unavailable})
        face->setActive(face == label);
}

void BuyActive() {
    showOnly(view.Buy);
}

void SelectActive() {
    showOnly(view.Select);
}

void RemoveActive() {
    showOnly(view.Remove);
}

void labelStrip() {
    const int state = stateOfPartIn(current);
    if (state == partState::Installed)
        RemoveActive();
    else if (state == partState::Removed)
        SelectActive();
    else
        BuyActive();
}

void install(Part part) {
    // Fitting one turret takes the others off but keeps them owned: with `VrelMiniLenta`
    // installed, installing `VrelMaxLenta` leaves the former `Removed`, ready to be refitted
    // without paying. `VrelAngle` is not in the list and stays.
    if (std::ranges::count(vrellTurrets, part) > 0)
        for (const Part turret : vrellTurrets)
            if (profile::stateOf(turret) == partState::Installed)
                profile::setPartState(turret, partState::Removed);
    profile::setPartState(part, partState::Installed);
}

void buyPaint(CarRecord& car, int paint) {
    // The state is tested first, so money is asked for only when the paint is buyable.
    if (car.Paint[paint] != paintState::Buyable || !profile::spendMoney(car.facts->p[paint]))
        return;
    car.setPaintState(paint, paintState::Owned);
    car.wear(paint);
    view.BuyPaint->hide();
}

void buyOrSwapPart(const CarRecord& car, Part part) {
    const int slot = factsOf(part).slot;
    switch (profile::stateOf(part)) {
    case partState::NotOwned:
        // Experience is a threshold and is not spent. Slot 9 of car 1 needs 800 experience and
        // then costs 500 money; with too little experience `spendMoney` is not reached.
        if (car.exp >= experienceFor(car, slot) && profile::spendMoney(car.facts->p[slot]))
            install(part);
        break;
    case partState::Installed:
        profile::setPartState(part, partState::Removed);
        break;
    case partState::Removed:
        install(part);
        break;
    }
}

void testStrip(CarRecord& car) {
    labelStrip();
    if (!MainMenu::zone(garage_zones::actionStrip))
        return;
    if (isPaint(current))
        buyPaint(car, current);
    else if (const std::optional<Part> part = profile::partInSlot(car.facts->number, current))
        buyOrSwapPart(car, *part);
    redraw();
    // Owned paints count towards the stars.
    LevelInfo::load = true;
}

} // namespace
} // namespace tuning

void MainMenu::Tun() {
    // Slot 5 is row 1, column 1, so the frame goes to {9.967, -3.99}. Any other value outside the
    // catalogue leaves the frame where it is.
    if (current == noSelection)
        tuning::view.selecttun->setLocalPosition(tuning::frameOutOfSight);
    else if (current >= 0 && current < catalogueSlots)
        tuning::view.selecttun->setLocalPosition(tuning::framePlace(current));
    tuning::markCells();
    tuning::describeSelection();
}

Tuning::Tuning() : GarageScreen(menuScreen::Tuning) {}

void Tuning::onScreenGui() {
    using namespace tuning;
    if (MainMenu::zone(garage_zones::upRightNarrow))
        leaveFor(grid::ground);
    if (MainMenu::zone(upgradeZone))
        leaveFor(grid::top);

    if (CarRecord* car = profile::chosenCar()) {
        testCells(*car);
        // Tested after the cells, because selecting one may have just shown or hidden the strip.
        if (view.BuyPaint->active())
            testStrip(*car);
    }

    if (MainMenu::swiped(MainMenu::Swipe::Up))
        leaveFor(grid::ground);
    if (MainMenu::swiped(MainMenu::Swipe::Down))
        leaveFor(grid::top);
}
