#pragma once

#include "race/car/car.h"

/// A front wheel, which points where the car is sliding.
class wheel : public engine::Behaviour {
    void onFrame() override { object().setAngle(Car::Turn * 7 - 90); }
};
