/*
 * Maps a car's number to the icons and bilingual names of its two abilities. Each look is defined
 * once and copied into the rows of the cars that have it, so a changed caption or icon reaches all
 * of them.
 */
#include "scenes/cars/ability_looks.h"

#include "profile/cars/car_table.h"

#include <algorithm>

namespace scenes {
namespace {

constexpr AbilityLook rapidFire{"race/abilities/rapid_fire", {"Шквальный огонь", "Rapid fire"}};
constexpr AbilityLook caltrops{"race/abilities/caltrops", {"Шипы", "Caltrops"}};
constexpr AbilityLook flame{"race/abilities/flame", {"Огнемёт", "Flamethrower"}};
constexpr AbilityLook gasBomb{"race/abilities/gas_bomb", {"Газовые баллоны", "Gas cylinders"}};
// Used by three cars, as the first ability of Zeziz and Zuvudo but the second of Zize.
constexpr AbilityLook rockets{"race/abilities/rockets", {"Ракеты", "Rockets"}};
constexpr AbilityLook mines{"race/abilities/mines", {"Мины", "Mines"}};
constexpr AbilityLook turret{"race/abilities/turret", {"Турель", "Turret"}};
constexpr AbilityLook extraGuns{"race/abilities/extra_guns", {"Доп. пулемёты", "Extra guns"}};
constexpr AbilityLook cannon{"race/abilities/cannon", {"Пушка", "Cannon"}};
constexpr AbilityLook nitro{"race/abilities/nitro", {"Нитро", "Nitro"}};
constexpr AbilityLook inferno{"race/abilities/inferno", {"Стена огня", "Inferno"}};
constexpr AbilityLook buckshot{"race/abilities/buckshot", {"Картечь", "Buckshot"}};
constexpr AbilityLook rearFlame{"race/abilities/rear_flame", {"Кольцо огня", "Ring of fire"}};

// `car` is the key of the search, and the order of `looks` tells the first ability from the
// second.
struct Row {
    int car;
    std::array<AbilityLook, 2> looks;
};

constexpr auto rows = std::to_array<Row>({
    {carNumber::Razudu, {rapidFire, caltrops}},
    {carNumber::Rozedor, {flame, gasBomb}},
    {carNumber::Zeziz, {rockets, mines}},
    {carNumber::Vrell, {turret, extraGuns}},
    {carNumber::Zize, {cannon, rockets}},
    {carNumber::Zuvudo, {rockets, flame}},
    {carNumber::HotRod, {nitro, inferno}},
    {carNumber::Collector, {turret, buckshot}},
    {carNumber::Tanker, {turret, rearFlame}},
});

} // namespace

// `car` must have a row above, because the found row is used without a check for the end of the
// table; a new player's car therefore needs its row before its looks are asked for. The search is
// linear, so rows may stand in any order. The reference points into a constant table and stays
// valid for the whole run.
const std::array<AbilityLook, 2>& abilityLooks(int car) {
    return std::ranges::find(rows, car, &Row::car)->looks;
}

} // namespace scenes
