/*
 * Finds cars and parts in the shared `MainMenu` arrays and changes their saved state, passing
 * field and key together to `profile::store`. `chosenCar` looks the selected number up anew on
 * each call, and what is built on it answers 0 or false when no car has that number.
 */
#include "profile/cars/cars.h"

#include "profile/saving.h"

void CarRecord::setPaintState(int paint, int state) {
    // `at` throws for a paint number outside the array before `store` runs, so no such key is
    // written.
    profile::store(Paint.at(paint), paintKey(paint), state);
}

void CarRecord::wear(int paint) {
    profile::store(wornPaint, wornPaintKey(), paint);
}

void CarRecord::loadWornPaint() {
    wornPaint = profile::load(wornPaintKey(), 0);
}

namespace profile {

CarRecord* carRecord(int number) {
    for (CarRecord& car : MainMenu::cars)
        if (car.facts->number == number)
            return &car;
    return nullptr;
}

CarRecord* chosenCar() {
    return carRecord(CarSelect::carnumber);
}

int chosenCarExperience() {
    const CarRecord* car = chosenCar();
    return car ? car->exp : 0;
}

int stateOf(Part part) {
    return MainMenu::parts[static_cast<int>(part)];
}

void setPartState(Part part, int state) {
    store(MainMenu::parts[static_cast<int>(part)], factsOf(part).key, state);
}

std::optional<Part> partInSlot(int car, int slot) {
    // The index itself becomes the `Part`, so the rows of `partTable` must stand in the enum's
    // order.
    for (std::size_t i = 0; i < partTable.size(); ++i)
        if (partTable[i].car == car && partTable[i].slot == slot)
            return static_cast<Part>(i);
    return std::nullopt;
}

bool installed(Part part) {
    return CarSelect::carnumber == factsOf(part).car && stateOf(part) == partState::Installed;
}

bool wears(int car, int paint) {
    const CarRecord* driven = chosenCar();
    return driven && driven->facts->number == car && driven->wornPaint == paint;
}

} // namespace profile
