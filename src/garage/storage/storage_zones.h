#pragma once

#include "garage/control/garage_screen.h"

namespace Storage {

/// Opens and closes the storage, selects its slots and makes its exchanges.
class Zones : public GarageScreen {
public:
    Zones() : GarageScreen(GarageScreen::storage) {}

private:
    void onScreenGui() override;
};

/// The batteries are selected, and there is no advert to get them for.
bool advertMissing();

} // namespace Storage
