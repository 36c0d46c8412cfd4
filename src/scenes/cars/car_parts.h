#pragma once

#include "engine/core/geometry.h"
#include "profile/cars/car_table.h"

#include <optional>
#include <string_view>

namespace scenes {

struct PartLook {
    /// Its picture in "cars/icons/", and in "cars/fittings/" if it has a place.
    std::string_view name;
    /// The middle of the fitting on its car. A part that moves in a race has none: it is gear.
    std::optional<engine::Vec2> place{};
};

/// In the order of `Part`.
// clang-format off
constexpr auto partLooks = std::to_array<PartLook>({
    {"ammunition", {{0, -0.365f}}}, {"rollcage", {{0, -0.065f}}}, {"bullets", {{0, 0.315f}}},
    {"nitro", {{0, -0.27f}}}, {"minigun", {{0, 0.41f}}}, {"sport_kit", {{0, -0.485f}}},
    {"side_armour", {{0, -0.02f}}}, {"ram", {{0, 0.55f}}}, {"radar", {{0, -0.2f}}},
    {"turret_fighter"}, {"turret_exploder"}, {"swivel", {{0, 0.275f}}}, {"turret_minigun"},
    {"repair_kit", {{-0.035f, -0.715f}}}, {"engine", {{0, 0.565f}}}, {"laser", {{0.09f, 0.1f}}}, {"blade"},
    {"saws"}, {"nozzle", {{0, 0.48f}}}, {"door_guns"}, {"welder", {{0, -0.325f}}},
    {"dragon_breath", {{0, 0.085f}}}, {"heat_accumulator", {{0, -0.375f}}}, {"radiator", {{0, 0.35f}}},
        {"bumper", {{0, 0.48f}}},
    {"safe", {{0, -0.375f}}}, {"van_armour", {{0, -0.22f}}}, {"loopholes"}, {"targeting", {{0.13f, 0.06f}}},
    {"bucket"}, {"compressor", {{0, 0.24f}}}, {"heavy_gun", {{0, 0.78f}}}, {"absorber", {{0, 0.44f}}},
});
// clang-format on
static_assert(partLooks.size() == partTable.size());

constexpr const PartLook& lookOf(Part part) {
    return partLooks[static_cast<int>(part)];
}

} // namespace scenes
