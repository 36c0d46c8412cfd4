#pragma once

#include "engine/core/object.h"

/// Gives a car with a radar early warning of the pick-up that carries it.
class bonus_alarm : public engine::Behaviour {
public:
    explicit bonus_alarm(engine::Template marker) : alarm(std::move(marker)) {}

private:
    void onStart() override;

    engine::Template alarm;
};
