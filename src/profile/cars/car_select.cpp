/*
 * Keeps the chosen car's number in step with the save and shows its model, either once at the
 * start or in every frame.
 */
#include "profile/cars/car_select.h"

#include "profile/cars/cars.h"
#include "profile/saving.h"

void CarSelect::load() {
    carnumber = profile::load("car", carNumber::Razudu);
}

void CarSelect::choose(int number) {
    profile::store(carnumber, "car", number);
}

void CarSelect::onStart() {
    if (!start)
        return;
    load();
    // Without a chosen car no model is destroyed.
    if (!profile::chosenCar())
        return;
    for (const Model& model : car)
        if (model.number != carnumber)
            model.object->destroy();
}

void CarSelect::onFrame() {
    if (start)
        return;
    for (const Model& model : car)
        model.object->setActive(model.number == carnumber);
}
