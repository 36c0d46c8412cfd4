/*
 * Switches one look on and the others off; with no chosen car the model stays as it was.
 */
#include "race/car/painter.h"

#include "profile/cars/cars.h"

void Painter::Paint(int number) {
    if (number < 0 || number > lastPaint)
        return;
    for (int look = 0; look <= lastPaint; ++look)
        paint[look]->setActive(look == number);
}

void Painter::onEnable() {
    if (CarRecord* car = profile::chosenCar()) {
        // Has to come first, because the next line shows the value it loads.
        car->loadWornPaint();
        Paint(car->wornPaint);
    }
}
