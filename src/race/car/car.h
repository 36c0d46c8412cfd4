#pragma once

#include "engine/engine.h"

/// The player's race car: it reads the fingers, drives the body and the camera, and takes the hits.
class Car : public engine::Behaviour {
public:
    /// The share of the boss's hit points already lost.
    static inline float& BossHard = engine::shared(0.f);
    /// The stage's pace: everything on the road scales its motion by it.
    static inline float& LEVELSPEED = engine::shared(1.6f);
    /// Multiplies steering and throttle while nitro burns.
    static inline float& SuperControl = engine::shared(1.f);
    /// The body's sideways speed.
    static inline float& Turn = engine::shared(0.f);
    /// Seconds of rocket fire left.
    static inline float& Rocketsbonus = engine::shared(0.f);
    static inline int& Control = engine::shared(40);
    /// Ramming strength.
    static inline float& Taran = engine::shared(2.f);
    static inline float& HP = engine::shared(0.f);
    static inline float& currentHP = engine::shared(0.f);
    /// Melee damage waiting to be given back, and the share of each blow that joins it.
    static inline float& meleeRegen = engine::shared(0.f);
    static inline float& meleeRegenCoef = engine::shared(0.f);
    /// Factors on the damage taken and dealt through a blade.
    static inline float& absorption = engine::shared(0.f);
    static inline float& destruction = engine::shared(0.f);

    /// How fast the camera advances, in units a second.
    static float roadSpeed() { return 4 * LEVELSPEED; }
};
