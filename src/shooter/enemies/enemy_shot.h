#pragma once

#include "engine/core/object.h"

/// A rifleman's bullet. It flies along its right axis until a wall stops it; the hero deals with one that reaches him.
class EnemyShot : public engine::Behaviour {
public:
    EnemyShot(float unitsPerSecond, engine::Template wallPuff) : speed_(unitsPerSecond), puff_(std::move(wallPuff)) {}

private:
    void onFrame() override;
    void onTrigger(engine::Object& other) override;

    float speed_;
    engine::Template puff_;
};
