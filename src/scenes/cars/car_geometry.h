#pragma once

#include "engine/core/geometry.h"

#include <array>
#include <string_view>

namespace scenes {

/// Where things are on a player's car: in race units from its middle, with the nose along +y.
/// Of a pair, the right-hand one is given; see `mirrored`. What a car does not carry is left at zero.
struct CarGeometry {
    int number;
    /// Its folder under "cars/".
    std::string_view folder;
    /// The width and length of the body, for its collider.
    engine::Vec2 hull;
    /// The length of its pictures, which reach past the body.
    float pictureLength;
    engine::Vec2 frontWheel;
    engine::Vec2 wheelSize;
    /// The tip of the main gun.
    engine::Vec2 muzzle;
    engine::Vec2 exhaust;
    /// The hatch that the deployable turret rises from.
    engine::Vec2 turret{};
    /// A door gun, or a gun in a rear loophole.
    engine::Vec2 sideGun{};
    engine::Vec2 frontSaw{};
    engine::Vec2 rearSaw{};
    /// The middle of the blade.
    engine::Vec2 blade{};
    engine::Vec2 flameNozzle{};
    engine::Vec2 rocketPod{};
    engine::Vec2 cannon{};
};

/// In the order of the garage's list.
// clang-format off
constexpr auto playerCars = std::to_array<CarGeometry>({
    {.number = 1, .folder = "razudu", .hull = {0.45f, 0.95f}, .pictureLength = 1.08f, .frontWheel = {0.205f, 0.29f},
     .wheelSize = {0.075f, 0.165f}, .muzzle = {0.16f, 0.52f}, .exhaust = {0.13f, -0.5f}},
    {.number = 2, .folder = "rozedor", .hull = {0.48f, 1.f}, .pictureLength = 1.13f, .frontWheel = {0.2f, 0.31f},
     .wheelSize = {0.08f, 0.17f}, .muzzle = {0, 0.54f}, .exhaust = {0.12f, -0.52f}, .flameNozzle = {0.15f, 0.53f}},
    {.number = 3, .folder = "zeziz", .hull = {0.58f, 1.1f}, .pictureLength = 1.19f, .frontWheel = {0.26f, 0.3f},
     .wheelSize = {0.115f, 0.23f}, .muzzle = {0, 0.45f}, .exhaust = {0.17f, -0.56f}, .rocketPod = {0.2f, 0}},
    {.number = 4, .folder = "vrell", .hull = {0.42f, 0.8f}, .pictureLength = 0.93f, .frontWheel = {0.19f, 0.26f},
     .wheelSize = {0.08f, 0.155f}, .muzzle = {0, 0.45f}, .exhaust = {0.05f, -0.42f}, .turret = {0, -0.18f}},
    {.number = 5, .folder = "zize", .hull = {0.64f, 1.7f}, .pictureLength = 1.85f, .frontWheel = {0.265f, 0.62f},
     .wheelSize = {0.11f, 0.25f}, .muzzle = {0, 0.9f}, .exhaust = {0.27f, 0.08f}, .blade = {0, 0.93f},
     .rocketPod = {0.2f, -0.27f}, .cannon = {0, 0.5f}},
    {.number = 7, .folder = "zuvudo", .hull = {0.49f, 1.08f}, .pictureLength = 1.2f, .frontWheel = {0.215f, 0.33f},
     .wheelSize = {0.075f, 0.17f}, .muzzle = {0.11f, 0.52f}, .exhaust = {0.1f, -0.54f}, .sideGun = {0.25f, 0.03f},
     .frontSaw = {0.28f, 0.33f}, .rearSaw = {0.28f, -0.28f}, .flameNozzle = {0, 0.57f}, .rocketPod = {0.15f, -0.2f}},
    {.number = 13, .folder = "collector", .hull = {0.55f, 1.22f}, .pictureLength = 1.35f, .frontWheel = {0.24f, 0.4f},
     .wheelSize = {0.09f, 0.19f}, .muzzle = {0, 0.66f}, .exhaust = {0.1f, -0.63f}, .turret = {0, -0.08f},
     .sideGun = {0.2f, -0.58f}},
    {.number = 8, .folder = "hotrod", .hull = {0.48f, 0.95f}, .pictureLength = 1.08f, .frontWheel = {0.2f, 0.35f},
     .wheelSize = {0.06f, 0.16f}, .muzzle = {0, 0.52f}, .exhaust = {0.09f, -0.5f}, .flameNozzle = {0.21f, -0.07f}},
    {.number = 14, .folder = "tanker", .hull = {0.64f, 1.8f}, .pictureLength = 2.03f, .frontWheel = {0.29f, 0.62f},
     .wheelSize = {0.11f, 0.25f}, .muzzle = {0, 1.f}, .exhaust = {0.25f, 0.42f}, .turret = {0, 0.05f},
     .blade = {0, 1.f}, .flameNozzle = {0.2f, -0.92f}},
});
// clang-format on

/// Null for a number that no player's car has.
constexpr const CarGeometry* carGeometry(int number) {
    for (const CarGeometry& car : playerCars)
        if (car.number == number)
            return &car;
    return nullptr;
}

/// The left-hand twin of a point.
constexpr engine::Vec2 mirrored(engine::Vec2 point) {
    return {-point.x, point.y};
}

} // namespace scenes
