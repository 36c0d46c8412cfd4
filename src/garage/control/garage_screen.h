#pragma once

#include "engine/core/component.h"

#include <string_view>

/// A behaviour with touch zones on one screen of the garage. The controller gives it its turn in each GUI pass while
/// that screen shows and the storage is closed.
class GarageScreen : public engine::Behaviour {
public:
    /// In place of a screen's name: takes its turn on every screen, before the screen's own zones, open or closed.
    static constexpr const char* storage = "Склад";

    /// Gives their turn to the behaviours of a `menuScreen`, or of `storage`.
    static void serve(std::string_view screen);

protected:
    explicit GarageScreen(const char* screen);

    virtual void onScreenGui() = 0;

private:
    const char* screen_;
};
