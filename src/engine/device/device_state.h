#pragma once

#include "engine/core/service.h"
#include "engine/device/machine.h"
#include "engine/device/screen.h"

namespace engine {

/// The machine, and how the game has asked to be shown on it.
class DeviceState : public Service<DeviceState> {
public:
    explicit DeviceState(Machine given) : machine(std::move(given)) {}

    Machine machine;
    Orientation orientation = Orientation::Portrait;
    bool shapeLocked = false;
};

} // namespace engine
