#pragma once

#include "engine/core/object.h"
#include "engine/core/shared.h"
#include "engine/draw/text.h"
#include "garage/purchase.h"

/// Sells the three cars that no level set wins, and writes the line under the car list.
class CarShop : public engine::Behaviour {
public:
    static inline std::string& BuyStatus = engine::shared<std::string>();
    // The terms of the car on offer.
    static inline int& Stars = engine::shared(0);
    static inline int& Price = engine::shared(0);
    static inline std::string& Currency = engine::shared<std::string>(currency::money);

    /// It is a shop car that has not been bought.
    static bool sells(int car);

    struct Panel {
        engine::Ref<engine::Text> TextPrice, TextStars, TextCar;
        engine::Ref<engine::Object> BuyPanel, BuyButton, LockedStars, IconMoney, IconBattery;
    };

    explicit CarShop(const Panel& objects) : panel(objects) {}

private:
    void onFrame() override;
    void redraw() const;

    Panel panel;
};
