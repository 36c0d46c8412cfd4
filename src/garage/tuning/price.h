#pragma once

#include "engine/core/object.h"
#include "race/display/digit_row.h"

/// Spells the terms of the selected tuning cell in the digit font, or a booster's price.
class Price : public engine::Behaviour {
public:
    enum Value { mon, exp, bonus };

    /// The price and the experience show only while `strip` does.
    Price(Value shown, const DigitRow& digits, engine::Object& strip) : value(shown), row(digits), BuyPaint(strip) {}

private:
    void onFrame() override;
    std::string str() const;

    Value value;
    DigitRow row;
    engine::Ref<engine::Object> BuyPaint;
};
