#pragma once

#include "engine/core/object.h"
#include "engine/core/shared.h"
#include "garage/control/garage_screen.h"
#include "profile/cars/car_table.h"

namespace car_list {

/// The cars that can be driven, from the top row down.
constexpr std::array rows{carNumber::Razudu, carNumber::Rozedor,   carNumber::Zeziz,  carNumber::Vrell, carNumber::Zize,
                          carNumber::Zuvudo, carNumber::Collector, carNumber::HotRod, carNumber::Tanker};

constexpr engine::Rect rowZone(std::size_t row) {
    return {0, 0.2f + 0.06f * static_cast<float>(row), 0.4f, 0.06f};
}

constexpr engine::Rect buyZone{0.43f, 0.71f, 0.29f, 0.055f};

/// The car has not been won or bought yet.
bool locked(int car);

/// What `MainMenu::Activ` redraws.
struct View {
    /// By row: all that the tuning screen shows of a car, and all that the list does.
    std::array<engine::Ref<engine::Object>, rows.size()> car, art;
    engine::Ref<engine::Object> page1;
    /// Marks the chosen row.
    engine::Ref<engine::Object> slot;
};
inline View& view = engine::shared<View>();

} // namespace car_list

/// The touch zones of the car list and its shop.
class CarList : public GarageScreen {
public:
    CarList();

private:
    void onScreenGui() override;
};
