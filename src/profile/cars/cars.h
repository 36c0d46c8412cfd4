#pragma once

#include "engine/core/shared.h"
#include "profile/cars/car_select.h"
#include "profile/cars/car_table.h"

#include <optional>
#include <string>

namespace paintState {
constexpr int Locked = -1, Buyable = 0, Owned = 1;
}
namespace partState {
constexpr int NotOwned = -1, Removed = 1, Installed = 2;
}

/// Places in `CarRecord::Stat` and `MainMenu::curStat`.
namespace carStat {
constexpr int Damage = 1, FireRate = 2, Health = 3, Ammunition = 4, Cooldown = 5;
}
/// Points spent, by stat number; entry 0 is not used.
using StatPoints = std::array<int, 6>;

/// What the player has earned and bought for one car.
struct CarRecord {
    const CarFacts* facts = nullptr;
    int exp = 0;
    int Enhance = 0;
    /// The experience level plus the enhancement: the stat points earned.
    int Lvl = 0;
    /// The stat points spent.
    int LvlStat = 0;
    StatPoints Stat{};
    /// A `paintState` by paint number. The standard finish, 0, is always owned.
    std::array<int, lastPaint + 1> Paint{paintState::Owned,  paintState::Buyable, paintState::Locked,
                                         paintState::Locked, paintState::Locked,  paintState::Locked,
                                         paintState::Locked, paintState::Locked};
    /// As saved, so it may be no paint's number.
    int wornPaint = 0;

    std::string paintKey(int paint) const { return wornPaintKey() + std::to_string(paint); }
    std::string wornPaintKey() const { return std::string(facts->Prefix) + "Paint"; }
    std::string statKey(int stat) const { return facts->prefix + ("Stat" + std::to_string(stat)); }
    std::string enhanceKey() const { return std::string(facts->prefix) + "Enhance"; }

    // Each of these changes the field and its key.

    void setPaintState(int paint, int state);
    void wear(int paint);
    void loadWornPaint();
};

namespace MainMenu {

inline auto& cars = engine::shared([] {
    std::array<CarRecord, carTable.size()> records;
    for (std::size_t i = 0; i < records.size(); ++i)
        records[i].facts = &carTable[i];
    return records;
}());

/// A `partState` for each `Part`.
inline auto& parts = engine::shared([] {
    std::array<int, partTable.size()> states;
    states.fill(partState::NotOwned);
    return states;
}());

/// 1 once the collector, the hot rod or the tanker is bought.
inline int& colbuy = engine::shared(0);
inline int& rodbuy = engine::shared(0);
inline int& kmzbuy = engine::shared(0);

/// The experience of all cars together, as of the last garage load.
inline int& SumExp = engine::shared(0);

// The chosen car's numbers, copied by `CurrentCarTTH`. Play reads a car's stats from here.

inline int& curLvl = engine::shared(0);
inline int& curLvlStat = engine::shared(0);
inline StatPoints& curStat = engine::shared<StatPoints>();
inline int& curEnhance = engine::shared(0);
/// What its next enhancement costs; the type is a `profile::Resource`.
inline int& enchanceResNum = engine::shared(0);
inline int& enchanceResType = engine::shared(0);

} // namespace MainMenu

namespace profile {

/// Null for a number that is no car's.
CarRecord* carRecord(int number);
CarRecord* chosenCar();
/// 0 when the chosen number is no car's.
int chosenCarExperience();

int stateOf(Part part);
/// Changes the state and its key.
void setPartState(Part part, int state);
/// The part in a slot of a car's catalogue, if there is one.
std::optional<Part> partInSlot(int car, int slot);

/// The part's own car drives, and has it fitted.
bool installed(Part part);
/// That car drives, in that paint.
bool wears(int car, int paint);

} // namespace profile
