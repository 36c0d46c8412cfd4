#pragma once

#include "engine/core/object.h"
#include "profile/cars/car_table.h"

/// Shows the chosen car's worn paint on a model. It reads the save each time the model is switched on, which is also
/// how the worn paint gets into the profile.
class Painter : public engine::Behaviour {
public:
    /// One object for each paint number.
    using Looks = std::array<engine::Ref<engine::Object>, lastPaint + 1>;

    explicit Painter(const Looks& looks) : paint(looks) {}

    /// Shows that paint alone. A number that is no paint's changes nothing.
    void Paint(int number);

private:
    void onEnable() override;

    Looks paint;
};
