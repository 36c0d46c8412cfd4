#pragma once

#include <optional>

/// How a car drives and what it can take.
struct CarStats {
    float HP = 0;
    int Control = 0;
    float Inerc = 0;
    int Speed = 0;
    float Taran = 0;
    float mass = 0;
    int CarTurn = 0;
    float LEVELSPEED = 0;
};

/// What a fitted blade does to the blows that go through it.
struct MeleeStats {
    float absorption = 1;
    float destruction = 1;
    float meleeRegenCoef = 0;
};

/// The driven car's, with its parts and paint but without stat points. Nothing for a car that cannot race.
std::optional<CarStats> drivenCarStats();
MeleeStats drivenMeleeStats();

/// The driven car takes a quarter less from shots and blasts.
bool armouredCar();
/// The driven car takes less from crashes.
bool reinforcedCar();
/// The driven car is one of the two that can carry a blade.
bool drivingTruck();
