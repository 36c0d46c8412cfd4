#pragma once

#include "engine/core/component.h"

/// Swings its object like a pendulum. It starts to brake at `Angle` to either side, so it goes somewhat further.
class shaking : public engine::Behaviour {
public:
    shaking(float degrees, float topSpeed, float acceleration, float restAngle = 0)
        : startAngle(restAngle), Angle(degrees), Speed(topSpeed), inertiaSpeed(acceleration) {}

    float startAngle;
    float Angle;
    /// Degrees per second.
    float Speed;
    float inertiaSpeed;

private:
    void onFrame() override;

    float curAngle = 0;
    float curSpeed = 0;
    /// It is pulled towards positive angles.
    bool V = true;
};
