#pragma once

#include "race/display/digit_row.h"

#include <optional>

/// A counter in the digit font, which keeps up with one value of the profile or the level.
class a1 : public engine::Behaviour {
public:
    enum Value {
        mon,
        bat,
        /// The fuel in the tank, half the cost of a start, and the whole cost, all in shown units.
        pet,
        halfpet,
        curpet,
        /// The chosen car's experience.
        exp,
        finish,
        SurvivalHard,
        /// In per cent.
        addDamage,
        bon1,
        bon2,
        bon3,
        bon4,
        bon5,
        bon6,
        HP,
        bullet,
        levExp,
        levMon,
        БатарейкиЗаБосса,
        РесурсыЗаБосса,
        МеталлоломЗаУровень,
        tankKills,
        curStat1,
        curStat2,
        curStat3,
        curStat4,
        curStat5,
        curCarLvl,
        /// Stat points not spent yet.
        curCarLvlAvail,
    };

    /// A larger value is shown as the limit.
    enum Limit { Limit_99 = 99, Limit_999 = 999, Limit_9999 = 9999, NoLimit = 99999 };

    a1(Value shown, const DigitRow& digits, Limit highest = NoLimit) : value(shown), limit(highest), row(digits) {}

    const Value value;
    const Limit limit;
    const DigitRow row;
    /// The number on show.
    int num = 0;

private:
    void onStart() override;
    void onFrame() override;
    /// Nothing for the values that are read only at the start.
    std::optional<int> read() const;
};
