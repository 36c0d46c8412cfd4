#pragma once

#include "engine/core/geometry.h"
#include "garage/control/garage_screen.h"

namespace MainMenu {

/// The about screen's link to the game's store page.
class About : public GarageScreen {
public:
    static constexpr engine::Rect storeZone{0.1f, 0.8f, 0.7f, 0.1f};

    About();

private:
    void onScreenGui() override;
};

} // namespace MainMenu
